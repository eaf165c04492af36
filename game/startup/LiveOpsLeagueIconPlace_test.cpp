// The live-ops shop's templates lie below the leagues: in the shipped game
// their league locks show the leagues' own icon, which the project container
// makes for them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/events/leagues/LeagueIcon.h"
#include "game/events/leagues/types/ILeagueIconFactory.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsTemplates.h"
#include "game/meta/shop/liveops/LockIndicator.h"
#include "game/meta/shop/liveops/SlotView.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::LiveOpsLeagueIconPlace_test {
namespace {

using testing::MissionPlayRig;

// Reads a template's JSON whole, in binary mode so that the bytes arrive unchanged. A file that
// cannot be opened gives an empty string, which the test catches before it parses anything.
std::string Shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / "LiveOps" / "Templates" / (name + ".json"),
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LiveOpsLeagueIconPlace, AShippedSlotsLeagueLockShowsTheLeaguesIcon) {
    MissionPlayRig rig(LevelIdentifier(900, LevelType::Regular), 1);
    ASSERT_TRUE(rig.StepUntilTitle());
    EXPECT_NE(MissionPlayRig::Find<Leagues::ILeagueIconFactory>(Core::SceneContextType::Project), nullptr);

    for (const char* name : {"SlotCurrency", "SlotLootBox"}) {
        SCOPED_TRACE(name);
        const std::string text = Shipped(name);
        ASSERT_FALSE(text.empty());
        // The built template is left as it is: the checks run on an instantiated copy, and that
        // copy is what gets destroyed at the end of the round.
        const engine::GameObject* made =
            Meta::Shop::LiveOpsTemplates::FromText(engine::Engine::Current()->Prefabs(), name, text);
        ASSERT_NE(made, nullptr);
        engine::GameObject* copy = engine::Object::Instantiate(made);
        ASSERT_NE(copy, nullptr);
        auto* view = copy->GetComponent<Meta::Shop::SlotView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->lockIndicator.Get(), nullptr);
        Meta::Shop::LockIndicator& lock = *view->lockIndicator;
        // An empty reference and an icon of another type both come out of the cast as null, so the
        // assert below covers the two cases together.
        auto* icon = dynamic_cast<Leagues::LeagueIcon*>(lock.leagueIconRequirement.Get());
        ASSERT_NE(icon, nullptr) << "the template's lock carries the leagues' icon";
        EXPECT_FALSE(icon->gameObject()->activeSelf()) << "hidden until a league lock shows it";

        // The player is in no league, so a league lock holds.
        Meta::Shop::MyCustomSlot leagueSlot;
        // UnlockBy picks the kind of lock and UnlockValue its threshold. CheckAvailability returns
        // false while the lock holds and also updates the indicator, so a value of 3 turns the
        // icon on, sets its league to 3 and its label to "3".
        leagueSlot.UnlockBy = Meta::Shop::LiveOps::UnlockType::League;
        leagueSlot.UnlockValue = 3;
        EXPECT_FALSE(lock.CheckAvailability(&leagueSlot));
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(icon->ShownLeague(), 3);
        EXPECT_EQ(icon->ShownSegment(), Leagues::LeaderboardSegment::Low);
        ASSERT_NE(icon->_label.Get(), nullptr);
        EXPECT_EQ(icon->_label->text(), "3");

        // The same indicator is used again while its league icon is still on from the check above,
        // so this proves that a level lock switches the icon off and does not merely leave it
        // hidden. Level 99 is beyond this player, so the answer is false once more.
        Meta::Shop::MyCustomSlot levelSlot;
        levelSlot.UnlockBy = Meta::Shop::LiveOps::UnlockType::Level;
        levelSlot.UnlockValue = 99;
        EXPECT_FALSE(lock.CheckAvailability(&levelSlot));
        EXPECT_FALSE(icon->gameObject()->activeSelf()) << "a level lock shows no league";
        engine::Object::Destroy(copy);
    }
}

} // namespace
} // namespace Game::LiveOpsLeagueIconPlace_test
