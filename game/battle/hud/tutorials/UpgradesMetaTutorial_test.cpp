/*
 * Checks the legacy armory's tutorial and the funnel that reports its steps. The start test builds
 * its own small set of data and asks CanStartUpgradesTutorial directly. The flow tests go through
 * UpgradesRig, which fires the menus' signals and then reads which step and target are shown; the
 * order of the signals matters, since one signal closes a step and the same or a later one opens
 * the next. The last test drives UpgradeTutorialFunnel by itself, on a clock it moves by hand.
 */
#include "game/battle/hud/tutorials/UpgradesMetaTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/hud/testing/MenuTutorialRig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/events/leagues/types/ILeaguesManager.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::UI::UpgradesMetaTutorial_test {
namespace {

// Answers the league question with whatever popupDue holds, so a case can make a popup due without
// any league data.
class LeagueFlow final : public Game::Leagues::ILeaguesManager {
public:
    bool popupDue = false;
    bool CanShowPopup() override { return popupDue; }
};

// One condition of the start test changed at a time from a player who
// qualifies: level 3 (the shipped tutorial level), no bonus level, no league
// popup, upgrades at level 1, the fleet locked.
TEST(UpgradesMetaTutorial, CanStartExactlyAtItsLevelWhileNothingElseIsDue) {
    // The defaults describe the player who qualifies, so a row names only the one value it changes
    // and a wrong result points at that condition alone.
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
    // Levels 2 and 4 both fail around the 3 that passes, which pins the level test to equality: a
    // minimum would let 4 through, a maximum 2.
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
        // Each case gets its own folder, engine and database, so nothing one row stores can reach
        // the next. The folder is declared first and therefore outlives the objects that use it.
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
        // Takes the place of the upgrade controller. Asked about level 1, a highest upgrade of 1
        // gives 1 > 1, false, and lets the tutorial start; 2 gives 2 > 1, true, and stops it.
        tutorial.UseUpgradeCheck([&c](int32_t level) { return c.highestUpgrade > level; });
        EXPECT_EQ(tutorial.CanStartUpgradesTutorial(), c.expected);
    }
}

using Testing::MenuTutorialRig;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Step = EMetaTutorialStep;

// The tutorial on the menus' stand-in screens, with rules that let it start
// (the player at the tutorial's level, upgrades at level 1).
struct UpgradesRig {
    // Declared first so that it is destroyed last: the subscription and the tutorial made from
    // this rig go before it.
    MenuTutorialRig menus;
    std::unique_ptr<UpgradesMetaTutorial> tutorial = menus.Make<UpgradesMetaTutorial>();
    int checked = 0;
    // Keeps the subscription for the rig's lifetime. Its handler writes to checked through this,
    // so a rig must stay where it was built.
    kit::Disposable heard;

    // The rules and the upgrade question are set before Start, so the tutorial needs neither a
    // configuration nor an upgrade controller. The left panel and the top pane are made here
    // because the first and the last step point at their buttons.
    explicit UpgradesRig(UpgradesMetaTutorial::Rules rules = {}) {
        tutorial->UseRules(rules);
        tutorial->UseUpgradeCheck([](int32_t) { return false; });
        heard = tutorial->OnTutorialChecked.Subscribe([this] { ++checked; });
        menus.Start(*tutorial);
        menus.LeftPanel();
        menus.TopPane();
    }
    void MenuOpened() {
        menus.Bus().Fire(MenuOpenedSignal{});
        menus.Step(3);
    }
    // The press comes first, as it closes the menu's step. The upgrade panel has to exist before
    // ArmoryOpenedSignal, which makes the tutorial look for a selector on it.
    void ArmoryOpened() {
        menus.Bus().Fire(ArmoryButtonPressedSignal{});
        menus.Step(2);
        menus.UpgradePanel();
        menus.Bus().Fire(ArmoryOpenedSignal{});
        menus.Step(3);
    }
    void Selected(EAdsPlacementType type) {
        menus.Bus().Fire(MetaSignals::SelectUpgradeSignal(type));
        menus.Step(3);
    }
    void Bought(EAdsPlacementType type) {
        menus.Bus().Fire(UpgradeLvlChangedSignal(type, 2));
        menus.Step(3);
    }
};

// Walks the whole path. The count in checked follows it: 0 through both purchases, 1 after the
// back button, 2 after the next menu, and still 2 when further signals arrive.
TEST(UpgradesMetaTutorial, LeadsFromTheMenuThroughTwoUpgradesAndBackAndEndsAtTheNextMenu) {
    UpgradesRig rig;
    Testing::FakeLeftPanel& left = rig.menus.LeftPanel();
    rig.MenuOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::OpenArmory);
    EXPECT_EQ(rig.menus.ShownTarget(), left.armory.Get());

    rig.ArmoryOpened();
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::OpenArmory)) << "pressing the armory button closed it";
    Testing::FakeUpgradePanel& panel = rig.menus.UpgradePanel();
    EXPECT_EQ(rig.menus.ShownStep(), Step::SelectTorpedoSpeedUpgrade);
    EXPECT_EQ(rig.menus.ShownTarget(), panel.torpedoSpeed.Get());

    rig.Selected(EAdsPlacementType::TorpedoSpeed);
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::SelectTorpedoSpeedUpgrade));
    EXPECT_EQ(rig.menus.ShownStep(), Step::DoTorpedoSpeedUpgrade);
    EXPECT_EQ(rig.menus.ShownTarget(), panel.buy.Get());

    rig.Bought(EAdsPlacementType::TorpedoSpeed);
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::DoTorpedoSpeedUpgrade));
    EXPECT_EQ(rig.menus.ShownStep(), Step::SelectTorpedoReloadUpgrade);
    EXPECT_EQ(rig.menus.ShownTarget(), panel.torpedoReload.Get());

    rig.Selected(EAdsPlacementType::TorpedoReload);
    EXPECT_EQ(rig.menus.ShownStep(), Step::DoTorpedoReloadUpgrade);
    rig.Bought(EAdsPlacementType::TorpedoReload);
    EXPECT_EQ(rig.menus.ShownStep(), Step::BackToMenu);
    EXPECT_EQ(rig.menus.ShownTarget(), rig.menus.TopPane().back.Get());
    EXPECT_EQ(rig.checked, 0);

    rig.menus.Bus().Fire(TopHudBackButtonPressedSignal{});
    rig.menus.Step(2);
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::BackToMenu));
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined);
    EXPECT_EQ(rig.checked, 1);
    // No step is open between the back button and the next menu, though the tutorial has yet to
    // finish.
    EXPECT_FALSE(rig.tutorial->InProgress());

    rig.MenuOpened();
    EXPECT_EQ(rig.checked, 2) << "the next menu finishes the tutorial";
    for (Step step : {Step::OpenArmory, Step::SelectTorpedoSpeedUpgrade, Step::DoTorpedoSpeedUpgrade,
                      Step::SelectTorpedoReloadUpgrade, Step::DoTorpedoReloadUpgrade, Step::BackToMenu}) {
        EXPECT_TRUE(rig.menus.steps.IsStepCompleted(step)) << static_cast<int32_t>(step);
    }
    rig.MenuOpened();
    rig.ArmoryOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined) << "silent once finished";
    EXPECT_EQ(rig.checked, 2);

    // The funnel: numbered from 0 without gaps, the first event alone with
    // the player's situation.
    const auto funnel = rig.menus.Funnel();
    // An assertion and not an expectation, because the next lines read the first two entries and a
    // shorter list would be read past its end.
    ASSERT_GE(funnel.size(), 2u);
    EXPECT_EQ(funnel[0], (std::pair<std::string, int32_t>{"OpenArmory_start", 0}));
    EXPECT_EQ(funnel[1], (std::pair<std::string, int32_t>{"OpenArmory_end", 1}));
    for (size_t i = 0; i < funnel.size(); ++i) {
        EXPECT_EQ(funnel[i].second, static_cast<int32_t>(i));
    }
    const auto& records = rig.menus.Records();
    // The types matter as much as the numbers: the values are variants, so an int32_t 0 would not
    // equal the int64_t 0 of the upgrade points.
    EXPECT_EQ(records[0].Context, (backends::AnalyticsValues{{"level", int32_t{3}},
                                                             {"upgrade_points", int64_t{0}},
                                                             {"torpedo_speed_level", int32_t{0}},
                                                             {"torpedo_reload_level", int32_t{0}}}));
    // Starts at 1 to leave out the first event. A later one may carry the time of its step or
    // nothing at all; an empty context passes.
    for (size_t i = 1; i < records.size(); ++i) {
        for (const auto& [key, value] : records[i].Context) {
            EXPECT_EQ(key, "section_shoot_length") << "event " << i;
        }
    }
    for (const auto& [key, value] : records[0].Parameters) {
        if (key == "funnel_name") {
            EXPECT_EQ(std::get<std::string>(value), "Upgrade_Tutorial_Funnel");
        }
    }
}

TEST(UpgradesMetaTutorial, TheCruiserIsPointedAtItsShellSpeedAndGunReload) {
    UpgradesRig rig;
    // Set before the first signal, so the steps are chosen for the cruiser. The step names stay
    // the torpedo ones and only the targets and upgrade types change: SelectTorpedoReloadUpgrade
    // points at the gun reload here.
    rig.menus.vehicles.SelectedVehicleId = "HipperCruiser";
    rig.MenuOpened();
    rig.ArmoryOpened();
    Testing::FakeUpgradePanel& panel = rig.menus.UpgradePanel();
    EXPECT_EQ(rig.menus.ShownTarget(), panel.shellSpeed.Get());
    rig.Selected(EAdsPlacementType::ArtilleryShellSpeed);
    rig.Bought(EAdsPlacementType::ArtilleryShellSpeed);
    EXPECT_EQ(rig.menus.ShownStep(), Step::SelectTorpedoReloadUpgrade);
    EXPECT_EQ(rig.menus.ShownTarget(), panel.gunReload.Get());
}

// What starts a step, one situation at a time.
TEST(UpgradesMetaTutorial, StartsOnlyWhereItsRulesAllow) {
    struct Case {
        const char* name;
        int32_t level = 3;
        bool vehicleUpgrades = false;
        Step onMenu;
        Step onArmory;
    };
    const Case cases[] = {
        {.name = "at the tutorial's level", .onMenu = Step::OpenArmory, .onArmory = Step::SelectTorpedoSpeedUpgrade},
        {.name = "one level later", .level = 4, .onMenu = Step::Undefined, .onArmory = Step::Undefined},
        // The sharded armory's tutorial points at the armory instead; the
        // armory still gets its step when it opens.
        {.name = "vehicle upgrades on",
         .vehicleUpgrades = true,
         .onMenu = Step::Undefined,
         .onArmory = Step::SelectTorpedoSpeedUpgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradesRig rig({.vehicleUpgradesActive = c.vehicleUpgrades});
        // Changed after the tutorial has started but before a signal: the level that counts is the
        // one at the menu's opening, not the one at the start.
        rig.menus.progress.SetLevel(c.level);
        rig.MenuOpened();
        EXPECT_EQ(rig.menus.ShownStep(), c.onMenu);
        // Clears the menu's step away, so that what is shown after the next signals comes from the
        // armory alone.
        rig.menus.Ui().TryClose<IMetaTutorialScreen>();
        rig.menus.Step(2);
        rig.ArmoryOpened();
        EXPECT_EQ(rig.menus.ShownStep(), c.onArmory);
    }
}

TEST(UpgradesMetaTutorial, AMissingSelectorSkipsTheStepUntilTheArmoryOpensWithIt) {
    UpgradesRig rig;
    // Taken before the armory opens so that one selector can be switched off; ArmoryOpened then
    // has to meet this same panel.
    Testing::FakeUpgradePanel& panel = rig.menus.UpgradePanel();
    panel.torpedoSpeed->gameObject()->SetActive(false);
    rig.ArmoryOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined) << "no active selector of the type";
    EXPECT_FALSE(rig.tutorial->InProgress());

    panel.torpedoSpeed->gameObject()->SetActive(true);
    rig.ArmoryOpened();
    EXPECT_EQ(rig.menus.ShownStep(), Step::SelectTorpedoSpeedUpgrade);

    // A battle about to start closes the screen, which counts the step as done.
    rig.menus.Bus().Fire(GameplayWillStartSignal{});
    rig.menus.Step(2);
    EXPECT_EQ(rig.menus.ShownStep(), Step::Undefined);
    EXPECT_TRUE(rig.menus.steps.IsStepCompleted(Step::SelectTorpedoSpeedUpgrade));
}

// Uses the bare MenuTutorialRig, since UpgradesRig starts its tutorial in the constructor and the
// finished step has to be recorded before the start.
TEST(UpgradesMetaTutorial, ATutorialWhoseBuyStepIsDoneListensToNothing) {
    MenuTutorialRig menus;
    menus.steps.SetStepCompleted(Step::DoTorpedoSpeedUpgrade, true);
    auto tutorial = menus.Make<UpgradesMetaTutorial>();
    tutorial->UseRules(UpgradesMetaTutorial::Rules{});
    tutorial->UseUpgradeCheck([](int32_t) { return false; });
    menus.Start(*tutorial);
    menus.LeftPanel();
    menus.Bus().Fire(MenuOpenedSignal{});
    menus.Step(3);
    EXPECT_EQ(menus.ShownStep(), Step::Undefined);
    // The first step stays undone as well: a finished buy step silences the tutorial without
    // marking the steps before it.
    EXPECT_FALSE(menus.steps.IsStepCompleted(Step::OpenArmory));
}

// The funnel's own rules, on a clock the test moves.
TEST(UpgradeTutorialFunnel, SendsOneStartAndOneEndPerShowingWithTheTimeBetween) {
    MenuTutorialRig menus;
    UpgradeTutorialFunnel funnel;
    double now = 10.0;
    funnel.UseClock([&now] { return now; });
    int asked = 0;
    auto context = [&asked] {
        ++asked;
        return Pellan::PellanKeltaIntegration::AnalyticsDictionary{{"level", int32_t{3}}};
    };
    funnel.TrackStepStart(Step::OpenArmory, context);
    funnel.TrackStepStart(Step::OpenArmory, context);
    EXPECT_EQ(funnel.NextPosition(), 1) << "a start still recorded sends nothing";
    // The start was at 10.0, so the end reports 12.5 - 10.0 = 2.5 as its section_shoot_length.
    now = 12.5;
    funnel.TrackStepEnd(Step::OpenArmory);
    // The first end used up the recorded start, so this second one finds none, and BackToMenu was
    // never started. Neither takes a position: the next start is number 2.
    funnel.TrackStepEnd(Step::OpenArmory);
    funnel.TrackStepEnd(Step::BackToMenu);
    funnel.TrackStepStart(Step::OpenArmory, context);
    EXPECT_EQ(asked, 1) << "only the event at position 0 asks for the context";
    const auto events = menus.Funnel();
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int32_t>>{
                          {"OpenArmory_start", 0}, {"OpenArmory_end", 1}, {"OpenArmory_start", 2}}));
    EXPECT_EQ(menus.Records()[1].Context, (backends::AnalyticsValues{{"section_shoot_length", 2.5f}}));
    EXPECT_TRUE(menus.Records()[2].Context.empty());
}

} // namespace
} // namespace Game::Core::UI::UpgradesMetaTutorial_test
