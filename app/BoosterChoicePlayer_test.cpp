/*
 * Checks the ranking in WantedOption() with a table of offers and the index expected for each,
 * building the option objects directly so that no screen or engine is needed.
 */
#include "app/BoosterChoicePlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/player/types/BoosterOptionData.h"
#include "game/battle/player/types/BoosterType.h"

namespace app::BoosterChoicePlayer_test {
namespace {

using Game::BoosterType;

struct Offered {
    // The order matters to the short initialisers in the table: `{Armor, false, true}` is locked
    // and not accented, and a lone type is open and plain.
    BoosterType type;
    bool accented = false;
    bool locked = false;
};

struct ChoiceCase {
    const char* name;
    std::vector<Offered> offered;
    int wanted;
};

TEST(BoosterChoicePlayer, TakesThePlanesThenTheAccentedThenTheFirstOpenBooster) {
    // In the first open one, index 0 is locked and indices 1 and 2 tie at the lowest rank, so 1
    // also proves that ties go to the earliest.
    const ChoiceCase cases[] = {
        {"nothing offered", {}, -1},
        {"every slot locked", {{BoosterType::Armor, false, true}, {BoosterType::AirSupport, true, true}}, -1},
        {"the first open one", {{BoosterType::Armor, false, true}, {BoosterType::InstantReload}, {BoosterType::Armor}}, 1},
        {"the accented one", {{BoosterType::InstantReload}, {BoosterType::DoubleTorpedoes, true}}, 1},
        {"the planes over the accented one",
         {{BoosterType::BiggerLoadOut}, {BoosterType::DoubleTorpedoes, true}, {BoosterType::AirSupport}},
         2},
        {"locked planes are passed over", {{BoosterType::AirSupport, false, true}, {BoosterType::Armor, true}}, 1},
    };
    for (const ChoiceCase& c : cases) {
        // Built anew for each case, so no option carries over.
        std::vector<std::shared_ptr<Game::Player::BoosterOptionData>> options;
        for (const Offered& o : c.offered) {
            auto option = std::make_shared<Game::Player::BoosterOptionData>();
            option->Type = o.type;
            option->Accented = o.accented;
            option->Locked = o.locked;
            options.push_back(option);
        }
        EXPECT_EQ(BoosterChoicePlayer::WantedOption(options), c.wanted) << c.name;
    }
    // The null at index 0 must be skipped without shifting the count, and a default-made option
    // must count as unlocked, which gives 1.
    EXPECT_EQ(BoosterChoicePlayer::WantedOption({nullptr, std::make_shared<Game::Player::BoosterOptionData>()}), 1)
        << "an empty slot is no choice";
}

} // namespace
} // namespace app::BoosterChoicePlayer_test
