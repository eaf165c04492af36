#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::UI::UpgradesMetaTutorial_test {
namespace {

class LeagueFlow final : public Game::Leagues::ILeaguesManager {
public:
    bool popupDue = false;
    bool CanShowPopup() override { return popupDue; }
};

// One condition of the start test changed at a time from a player who
// qualifies: level 3 (the shipped tutorial level), no bonus level, no league
// popup, upgrades at level 1, the fleet locked.
TEST(UpgradesMetaTutorial, CanStartExactlyAtItsLevelWhileNothingElseIsDue) {
    struct Case {
        const char* name;
        bool expected;
        int32_t level = 3;
        bool tutorialOn = true;
        bool bonusLevelActive = false;
        bool leaguePopupDue = false;
        int32_t highestUpgrade = 1;
        bool fleetUnlocked = false;
    };
    const Case cases[] = {
        {.name = "everything as it should be", .expected = true},
        {.name = "one level later", .expected = false, .level = 4},
        {.name = "one level before", .expected = false, .level = 2},
        {.name = "the tutorial switched off", .expected = false, .tutorialOn = false},
        {.name = "a bonus level waiting", .expected = false, .bonusLevelActive = true},
        {.name = "a league popup due", .expected = false, .leaguePopupDue = true},
        {.name = "an upgrade already at level 2", .expected = false, .highestUpgrade = 2},
        {.name = "the fleet unlocked", .expected = false, .fleetUnlocked = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::testing::TempDir dir;
        engine::Engine engine;
        engine::ApplicationSettings app;
        app.persistentDataPath = dir.Path().string();
        engine.Service<engine::ApplicationService>().Configure(app);
        Pellan::Morsk::DB::DataBaseService db;
        db.Init({});
        Data::ProgressData progress;
        progress.SetLevel(c.level);
        Data::LocalData local;
        local.UseDatabase(&db);
        local.SetBonusLevelActive(c.bonusLevelActive);
        Data::DataManager data;
        data.Use({&progress, &local}, {});
        LeagueFlow leagues;
        leagues.popupDue = c.leaguePopupDue;

        kit::DiContainer container("Meta");
        container.BindInstance(data);
        container.BindInstance<Game::Leagues::ILeaguesManager>(leagues);
        UpgradesMetaTutorial tutorial;
        tutorial.Inject(container);
        tutorial.UseRules(UpgradesMetaTutorial::Rules{c.tutorialOn, 3, c.fleetUnlocked});
        tutorial.UseUpgradeCheck([&c](int32_t level) { return c.highestUpgrade > level; });
        EXPECT_EQ(tutorial.CanStartUpgradesTutorial(), c.expected);
    }
}

} // namespace
} // namespace Game::Core::UI::UpgradesMetaTutorial_test
