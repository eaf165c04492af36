/*
 * Checks the win screen from outside, by opening it in a running HUD rig and reading its buttons,
 * labels, the player's data and the dismiss signal. A test picks the rules, builds a WinRig that
 * binds them with fake ranks and a fake clock, makes a record and opens the screen on it. Rewarded
 * videos are played by reporting their result straight to the ads button. Two times run apart:
 * StepSeconds moves the scene's animations and sequences, while the clock changes only when a test
 * assigns it.
 */
#include "game/battle/hud/results/WinScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/publisher/LocalPublisherSdk.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/results/BadgeViewController.h"
#include "game/battle/hud/results/ResultBottomPane.h"
#include "game/battle/hud/results/RouletteMultiplierComponent.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TransientData.h"
#include "game/events/timed/types/IRaidResultUI.h"
#include "game/menus/common/AdsButton.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/signals/SignalBus.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::UI::WinScreen_test {
namespace {

using Data::CurrencyType;
using Testing::HudScreensRig;

// Adds what it is given to the player's rank points; a rank-up is pending
// once they reach `rankUpAt`.
class Ranks final : public Data::IRankManager {
public:
    Data::ProgressData* progress = nullptr;
    int64_t rankUpAt = 1'000'000;
    // The rank getters answer with fixed values and points earned are passed through unchanged, so
    // the player's Xp moves by exactly the extra the screen works out and a test can compare it to
    // the point.
    int32_t GetRankForXp(int64_t) override { return 1; }
    int64_t GetRequiredExpForRank(int32_t) override { return 0; }
    int32_t GetRankPointsEarn(int32_t points, int32_t) override { return points; }
    void AddProgress(int32_t rankPoints) override { progress->Xp += rankPoints; }
    // Compared at each call against the live Xp rather than stored, so points granted while the
    // screen is open can turn a rank-up pending halfway through a test.
    bool HasPendingRankUp() override { return progress->Xp >= rankUpAt; }
};

class Clock final : public Online::ITimeProvider {
public:
    // A fixed start makes times comparable by equality. Stepping the scene leaves it alone, so a
    // test that needs time to pass between two readings has to assign it.
    kit::DateTime now = kit::DateTime(2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc);
    kit::DateTime UtcNow() const override { return now; }
};

// The raid block as the game's would see it.
class RaidBlock final : public engine::MonoBehaviour, public ::Game::Events::IRaidResultUI {
public:
    // Both calls are kept as lists, not as a last value, so a test also sees a call that came
    // twice or did not come at all.
    std::vector<int32_t> shown;
    std::vector<std::pair<int32_t, int32_t>> animated;
    void Show(int32_t score) override { shown.push_back(score); }
    void AnimateScore(int32_t from, int32_t to) override { animated.emplace_back(from, to); }
};

// Builds a won mission of a single chunk. The progress type goes to the mission, while the level
// type and the hard flag go to the chunk, so a test can vary each of the three alone.
std::shared_ptr<MissionResultData> Result(MissionProgressType progress, LevelType type, bool hard) {
    std::vector<std::shared_ptr<LevelRuntimeConfig>> chunks{
        std::make_shared<LevelRuntimeConfig>(LevelIdentifier(1, type), LevelConfig())};
    chunks[0]->IsHardLevel = hard;
    auto mission = std::make_shared<MissionConfig>(progress, 5, chunks);
    return std::make_shared<MissionResultData>(mission, nullptr, nullptr, true, false);
}

// A won mission's screen over the HUD's mission: the player's data, rank
// points through the fake above, a clock the test sets, and the rules a
// test gives (the fixed multiplier unless it asks for the roulette).
struct WinRig {
    // Only the raid view is supplied, so the league block stays empty in these tests. RaidBlock is
    // added to the block's own object, which is where the raid test finds it again with
    // GetComponent.
    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector{WinScreen::RegisterTemplate(
            engine, {.raidResult = [](engine::GameObject& block) { block.AddComponent<RaidBlock>(); }})};
    }};
    Data::ProgressData progress;
    Data::CurrencyData currencies;
    Data::PortData ports;
    Data::TransientData transient;
    Data::DataManager data;
    Ranks ranks;
    Clock clock;
    WinScreen::Rules rules;
    int dismissed = 0;
    kit::Disposable heard;

    // The fakes and data are wired before Start, and the extras callback is set before it too, so
    // the project container has them when the screen is injected. The rules reach the screen as a
    // bound instance, not through UseRules. Instances are bound from members of this rig, so the
    // rig must stay in place while the screen lives.
    explicit WinRig(WinScreen::Rules given = Fixed(3.0f)) : rules(std::move(given)) {
        data.Use({&progress, &currencies, &ports, &transient}, {});
        ranks.progress = &progress;
        rig.projectExtras = [this](kit::DiContainer& project) {
            kit::DeclareSignal<MissionWinUiDismissSignal>(project);
            project.BindInstance(data);
            project.BindInstance<Data::IRankManager>(ranks);
            project.BindInstance<Online::ITimeProvider>(clock);
            project.BindInstance(rules);
        };
        rig.Start();
        rig.hud.Play();
        // Subscribed once the HUD plays and held as a member, so dismissals are counted over the
        // rig's whole life, across several openings. Being declared after the HUD rig, it is
        // released before the bus it listens to.
        heard = rig.hud.Bus().Subscribe<MissionWinUiDismissSignal>([this] { ++dismissed; });
    }
    // Turns the roulette off, which is on by default, so the reward's multiplier is exactly the
    // given number. The other rules keep their defaults, among them ports from level 3 and no free
    // first win.
    static WinScreen::Rules Fixed(float multiplier) {
        WinScreen::Rules rules;
        rules.rouletteEnabled = false;
        rules.winScreenPointMultiplier = multiplier;
        return rules;
    }
    // A wheel of one segment gives the same multiplier wherever the cursor stops, which takes
    // chance and timing out of the result. The raid lists are set too, so the same rules serve a
    // raid mission.
    static WinScreen::Rules Roulette(float multiplier) {
        WinScreen::Rules rules;
        rules.multipliers = {multiplier};
        rules.weights = {1};
        rules.multipliersRaid = {multiplier};
        rules.weightsRaid = {1};
        return rules;
    }

    // Level 5 unless a test says; 250 rank points gained.
    WinScreen* Open(std::shared_ptr<WinScreenProperties> record) {
        // Seeds only an untouched player: 1250 - 1000 gives the 250 points gained. On a second
        // opening Xp is no longer 0, so what the first reward added is kept.
        if (progress.Xp == 0) {
            progress.LastXp = 1000;
            progress.Xp = 1250;
        }
        // The rig keeps a share of the record because the screen writes the multiplied totals back
        // into it, and tests read them there after the video.
        props = std::move(record);
        auto* screen = dynamic_cast<WinScreen*>(rig.ui->Open<IWinScreen>(props));
        // The badges, then the bottom pane part by part.
        StepSeconds(1.5f);
        return screen;
    }
    // The defaults make an ordinary mission at a level where the ports are not due. With a
    // multiplier of 3 they pay 2 × 120 = 240 extra points and 2 × 35 = 70 extra gold, numbers
    // several tests rely on.
    std::shared_ptr<WinScreenProperties> Record(int32_t level = 5, int32_t points = 120, int32_t gold = 35,
                                                MissionProgressType progressType = MissionProgressType::Regular,
                                                LevelType type = LevelType::Regular, bool hard = false) {
        auto record = std::make_shared<WinScreenProperties>();
        record->MissionResultData = Result(progressType, type, hard);
        record->Level = level;
        record->PointsLevelCount = points;
        record->GoldLevelCount = gold;
        record->PointsAllCount = 4000;
        record->TotalGoldCurrency = 9000;
        return record;
    }
    // The rewarded video of the multiply button: the flow starts, the video
    // is watched to its end.
    static void Watch(WinScreen& screen) {
        // The click must come first, since it starts the flow that the reported result then ends.
        // With a free offer the click alone grants the reward, so this helper is for paid offers
        // only.
        screen._adsButtonMultiply->OnClick();
        screen._adsButtonMultiply->ReportResult(true);
    }
    void StepSeconds(float seconds) { rig.hud.StepSeconds(seconds); }
    int64_t Balance(CurrencyType type) { return currencies.GetProperty(type).Value(); }

    std::shared_ptr<WinScreenProperties> props;
};

// Tests compare this with LocaHelper::GetText of the expected key, so they check which key was
// chosen and not the wording of a translation.
std::string ContinueText(const WinScreen& screen) {
    return screen._labelContinue->text();
}

TEST(WinScreen, AWatchedVideoMultipliesTheRewardWithHalvesGoingToTheEvenNeighbour) {
    struct Case {
        const char* name;
        WinScreen::Rules rules;
        int32_t points, gold;
        // Expected extras.
        int32_t extraPoints, extraGold, extraXp;
    };
    // Each extra is (multiplier - 1) × amount, since the plain reward was already paid. For 3 that
    // is 2 × 120 = 240, 2 × 35 = 70 and 2 × 250 = 500. The halves at 1.5 fall on both sides, 2.5
    // down to 2 and 3.5 up to 4, which rounding halves up or down throughout would not give.
    const Case cases[] = {
        {"the fixed multiplier of 3", WinRig::Fixed(3.0f), 120, 35, 240, 70, 500},
        // 0.5 × 5 = 2.5 → 2, 0.5 × 7 = 3.5 → 4, 0.5 × 250 = 125.
        {"a fixed 1.5 rounds halves to even", WinRig::Fixed(1.5f), 5, 7, 2, 4, 125},
        {"the roulette's segment decides", WinRig::Roulette(1.5f), 5, 7, 2, 4, 125},
        {"a roulette multiplier of one adds nothing", WinRig::Roulette(1.0f), 120, 35, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case starts the currency balances at zero, so the balance after the
        // video is the extra itself.
        WinRig rig(c.rules);
        WinScreen* screen = rig.Open(rig.Record(5, c.points, c.gold));
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->_adsButtonMultiply->gameObject()->activeSelf());
        EXPECT_TRUE(screen->_buttonAccentContainer->activeSelf());
        EXPECT_EQ(screen->_bottomPane->Pending(), 0u) << "the pane has opened";
        EXPECT_TRUE(screen->_adsButtonMultiply->button->IsInteractable());

        WinRig::Watch(*screen);
        EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), c.extraPoints);
        EXPECT_EQ(rig.Balance(CurrencyType::GoldHammers), c.extraGold);
        EXPECT_EQ(rig.progress.Xp, 1250 + c.extraXp);
        // The record's totals must follow the grant as well: 4000 + 240 = 4240 points and 9000 +
        // 70 = 9070 gold in the first case.
        EXPECT_EQ(rig.props->PointsAllCount, 4000 + c.extraPoints);
        EXPECT_EQ(rig.props->TotalGoldCurrency, 9000 + c.extraGold);
        EXPECT_FALSE(screen->_adsButtonMultiply->gameObject()->activeSelf()) << "the offer is taken once";
        EXPECT_FALSE(screen->_buttonAccentContainer->activeSelf());
        EXPECT_TRUE(screen->IsRewardSequenceRunning()) << "even a multiplier of one starts the 2 s sequence";

        // A press on the roulette has no offer left to start, and a late
        // second report of the video grants nothing more.
        screen->OnRoulettePressed();
        screen->_adsButtonMultiply->ReportResult(true);
        EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), c.extraPoints) << "the offer is taken once";
        EXPECT_EQ(rig.progress.Xp, 1250 + c.extraXp);
    }
}

TEST(WinScreen, IsOpenedOnlyOnceTheBadgesAndTheBottomPaneHaveComeIn) {
    WinRig rig;
    // Opened through the UI directly, because the rig's Open steps 1.5 s and would already be past
    // the Opening state this test wants to see.
    auto* screen = dynamic_cast<WinScreen*>(rig.rig.ui->Open<IWinScreen>(rig.Record()));
    ASSERT_NE(screen, nullptr);
    rig.StepSeconds(0.3f);
    EXPECT_EQ(screen->GetState(), Lumarth::UIFramework::ScreenState::Opening);
    EXPECT_GT(screen->_bottomPane->Pending(), 0u);
    rig.StepSeconds(1.5f);
    EXPECT_EQ(screen->GetState(), Lumarth::UIFramework::ScreenState::Opened);
    EXPECT_EQ(screen->_bottomPane->Pending(), 0u);

    // Closed in the middle of its opening, it opens no more.
    rig.rig.ui->Close<IWinScreen>();
    // The reopening is cut short after 0.3 s, while badges and pane are still coming in. The 2 s
    // that follow outlast the whole entrance, so an entrance task left running would have had time
    // to move the closed screen to Opened.
    rig.rig.ui->Open<IWinScreen>(rig.Record());
    rig.StepSeconds(0.3f);
    rig.rig.ui->Close<IWinScreen>();
    rig.StepSeconds(2.0f);
    EXPECT_EQ(screen->GetState(), Lumarth::UIFramework::ScreenState::Closed);
}

TEST(WinScreen, ASecondOpeningShowsOnlyItsOwnMissionAndOffersTheMultiplierAgain) {
    WinRig rig;
    auto first = rig.Record(5, 120, 35);
    // Destroyed ships give the first record one badge more than the second, which leaves the field
    // at its default. A tile carried over from the first opening would therefore show up in the
    // count.
    first->ShipDestroyed = 2;
    first->ShipHitPoint = 7;
    WinScreen* screen = rig.Open(first);
    ASSERT_NE(screen, nullptr);
    const size_t firstBadges = screen->_badges->Badges().size();
    WinRig::Watch(*screen);
    rig.rig.ui->Close<IWinScreen>();
    rig.StepSeconds(0.1f);

    ASSERT_EQ(rig.Open(rig.Record(5, 120, 35)), screen) << "the same screen, opened again";
    EXPECT_EQ(screen->_badges->Badges().size(), firstBadges - 1) << "no ships tile left from the first";
    EXPECT_TRUE(screen->_adsButtonMultiply->gameObject()->activeSelf()) << "a new offer";
    // The balance already holds the first opening's 240, so the second reward is measured as a
    // difference: 240 before, 480 after.
    const int64_t before = rig.Balance(CurrencyType::UpgradePoints);
    WinRig::Watch(*screen);
    EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), before + 240);
}

// A failed video must release the lock taken when the flow started, or the player could neither
// continue nor try again. The multiplier the roulette stopped on stays, and so does the offer.
TEST(WinScreen, AVideoThatEndsWithoutItsRewardUnlocksTheButtonsAndChangesNothing) {
    WinRig rig(WinRig::Roulette(2.0f));
    WinScreen* screen = rig.Open(rig.Record());
    ASSERT_NE(screen, nullptr);
    // The video ends unwatched.
    screen->OnRoulettePressed();
    // The roulette press has started the flow in place of a click on the ads button, yet the
    // result still arrives through that button.
    screen->_adsButtonMultiply->ReportResult(false);
    EXPECT_FALSE(screen->_roulette->IsCursorMoving()) << "the press stopped the cursor on its segment";
    EXPECT_FLOAT_EQ(screen->PointsMultiplier(), 2.0f);
    EXPECT_TRUE(screen->_buttonContinue->interactable());
    EXPECT_TRUE(screen->_adsButtonMultiply->button->interactable());
    EXPECT_TRUE(screen->_adsButtonMultiply->gameObject()->activeSelf()) << "the offer stays open";
    EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), 0);
    EXPECT_FALSE(screen->IsRewardSequenceRunning());
}

TEST(WinScreen, ThePortsButtonIsDueEveryThirdLevelFromTheThirdUnlessSomethingHoldsItBack) {
    struct Case {
        const char* name;
        int32_t level;
        MissionProgressType progress = MissionProgressType::Regular;
        LevelType type = LevelType::Regular;
        int32_t shownCooldownMinutes = 0;
        int32_t minutesSinceShown = 0;
        bool rankUpPending = false;
        const char* key = WinScreen::PortKey;
    };
    // A case without a key expects the ports label. Level 6 is due by the default rules (start 3,
    // every 3 levels), so the cases that hold it back use that level and change one condition
    // each. Only a 4X mission has a label of its own instead of the plain continue.
    const Case cases[] = {
        {.name = "level 6", .level = 6},
        {.name = "level 3", .level = 3},
        {.name = "level 5 is between two visits", .level = 5, .key = WinScreen::ContinueKey},
        {.name = "level 2 is before the first", .level = 2, .key = WinScreen::ContinueKey},
        {.name = "a pending rank-up goes first", .level = 6, .rankUpPending = true, .key = WinScreen::ContinueKey},
        {.name = "a bonus mission", .level = 6, .type = LevelType::BonusAirplane, .key = WinScreen::ContinueKey},
        {.name = "a raid mission",
         .level = 6,
         .progress = MissionProgressType::RaidEvent,
         .key = WinScreen::ContinueKey},
        {.name = "a 4X mission",
         .level = 6,
         .progress = MissionProgressType::FourXMap,
         .key = WinScreen::FourXContinueKey},
        {.name = "shown 30 minutes ago with an hour's cooldown",
         .level = 6,
         .shownCooldownMinutes = 60,
         .minutesSinceShown = 30,
         .key = WinScreen::ContinueKey},
        {.name = "shown 90 minutes ago with an hour's cooldown",
         .level = 6,
         .shownCooldownMinutes = 60,
         .minutesSinceShown = 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WinScreen::Rules rules = WinRig::Fixed(3.0f);
        rules.portsButtonShownCooldownMinutes = c.shownCooldownMinutes;
        WinRig rig(rules);
        // The player's progress and the record get the same level, so both sources describe the
        // same mission.
        rig.progress.SetLevel(c.level);
        // With a threshold of 0 the seeded 1250 Xp already counts as a pending rank-up when the
        // screen opens.
        rig.ranks.rankUpAt = c.rankUpPending ? 0 : 1'000'000;
        // Zero minutes stands for a button that has not been shown yet, expressed as the smallest
        // date, so no cooldown can still be running from it.
        rig.ports.LastPortsButtonShownTime = c.minutesSinceShown > 0
                                                 ? rig.clock.Now() - kit::TimeSpan::FromMinutes(c.minutesSinceShown)
                                                 : kit::DateTime::MinValue();
        WinScreen* screen = rig.Open(rig.Record(c.level, 120, 35, c.progress, c.type));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(ContinueText(*screen), LocaHelper::GetText(c.key));
    }
}

TEST(WinScreen, TheMultipliedRankPointsCanLeaveARankUpPendingWhichTurnsThePortsButtonBackIntoContinue) {
    WinRig rig;
    rig.progress.SetLevel(6);
    // The threshold lies between the Xp before and after the reward: 1250 is below 1500, so the
    // ports label shows first, and 1250 + 500 = 1750 passes it. The label must then be worked out
    // again after the grant, not only at opening.
    rig.ranks.rankUpAt = 1500;
    WinScreen* screen = rig.Open(rig.Record(6));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ContinueText(*screen), LocaHelper::GetText(WinScreen::PortKey));
    WinRig::Watch(*screen);
    EXPECT_EQ(rig.progress.Xp, 1750);
    EXPECT_EQ(ContinueText(*screen), LocaHelper::GetText(WinScreen::ContinueKey));
}

TEST(WinScreen, ContinueDismissesOnceAndSendsThePlayerToThePortsWhenTheyAreDue) {
    for (const bool portsDue : {true, false}) {
        SCOPED_TRACE(portsDue ? "ports due" : "ports not due");
        WinRig rig;
        rig.progress.SetLevel(portsDue ? 6 : 5);
        WinScreen* screen = rig.Open(rig.Record(rig.progress.Level()));
        ASSERT_NE(screen, nullptr);
        screen->_buttonContinue->onClick.Invoke();
        EXPECT_EQ(rig.dismissed, 1);
        // IsMeta and the time the ports button was shown change together, and only on the way to
        // the ports. The time can be compared for equality because the fake clock has not moved
        // since.
        EXPECT_EQ(rig.transient.IsMeta, portsDue);
        EXPECT_EQ(rig.ports.LastPortsButtonShownTime == rig.clock.Now(), portsDue);
        EXPECT_FALSE(screen->_buttonContinue->interactable()) << "locked once the player moves on";
    }
}

TEST(WinScreen, TheRewardSequenceDismissesTheScreenByItselfOnlyWhenTheConfigurationSaysSo) {
    for (const bool goToTitle : {true, false}) {
        SCOPED_TRACE(goToTitle ? "GoToTitleOnWinReward" : "without GoToTitleOnWinReward");
        WinScreen::Rules rules = WinRig::Fixed(3.0f);
        rules.goToTitleOnWinReward = goToTitle;
        WinRig rig(rules);
        WinScreen* screen = rig.Open(rig.Record());
        ASSERT_NE(screen, nullptr);
        WinRig::Watch(*screen);
        // 1.9 s stops just short of the 2 s sequence and the next 0.2 s goes past it, which pins
        // the moment of dismissal between 1.9 and 2.1 s.
        rig.StepSeconds(1.9f);
        EXPECT_EQ(rig.dismissed, 0);
        rig.StepSeconds(0.2f);
        EXPECT_EQ(rig.dismissed, goToTitle ? 1 : 0);
        EXPECT_FALSE(rig.transient.IsMeta) << "the sequence's dismissal takes none of continue's steps";
    }
}

// The continue button is hidden at level 0 while the free reward is pending, so each configuration
// must still lead out: either the screen dismisses itself when the sequence ends, or the button
// returns, can be pressed and dismisses it.
TEST(WinScreen, TheFreeFirstWinRewardIsNeverADeadEnd) {
    for (const bool goToTitle : {false, true}) {
        SCOPED_TRACE(goToTitle ? "GoToTitleOnWinReward" : "without GoToTitleOnWinReward");
        WinScreen::Rules rules = WinRig::Fixed(3.0f);
        rules.freeFirstWinRV = true;
        rules.goToTitleOnWinReward = goToTitle;
        WinRig rig(rules);
        WinScreen* screen = rig.Open(rig.Record(0));
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->_buttonContinue->gameObject()->activeSelf()) << "the free reward comes first";
        EXPECT_TRUE(screen->_adsButtonMultiply->IsFree());

        // Free: the click grants at once, no video.
        screen->_adsButtonMultiply->OnClick();
        EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), 240);
        rig.StepSeconds(1.0f);
        EXPECT_FALSE(screen->_buttonContinue->gameObject()->activeSelf()) << "not during the reward's sequence";
        // Together with the first second this makes 2.1 s, just past the end of the sequence.
        rig.StepSeconds(1.1f);
        if (goToTitle) {
            EXPECT_EQ(rig.dismissed, 1);
            // The screen has dismissed itself, so the checks on the returning button apply only to
            // the other configuration.
            continue;
        }
        EXPECT_EQ(rig.dismissed, 0);
        ASSERT_TRUE(screen->_buttonContinue->gameObject()->activeSelf()) << "the way out comes back";
        EXPECT_TRUE(screen->_buttonContinue->interactable());
        EXPECT_EQ(ContinueText(*screen), LocaHelper::GetText(WinScreen::ContinueKey));
        screen->_buttonContinue->onClick.Invoke();
        EXPECT_EQ(rig.dismissed, 1);
    }
}

// The mission's progress type decides the offer: a raid swaps the multiply button for the raid
// one, and a fleet battle has neither, so the accent container goes too. Each half builds its own
// rig from the same rules.
TEST(WinScreen, ARaidMissionOffersTheRaidVideoAndAFleetBattleOffersNone) {
    WinScreen::Rules rules = WinRig::Roulette(1.5f);
    rules.menuHealPercent = 15;
    {
        WinRig rig(rules);
        WinScreen* screen = rig.Open(rig.Record(5, 120, 35, MissionProgressType::RaidEvent));
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->_adsButtonMultiply->gameObject()->activeSelf());
        EXPECT_TRUE(screen->_adsButtonRaid->gameObject()->activeSelf());
        EXPECT_TRUE(screen->_buttonAccentContainer->activeSelf());
        EXPECT_EQ(screen->_labelRepair->text(), "Repair 15%");
        auto* raid = screen->_raidResult->GetComponent<RaidBlock>();
        ASSERT_NE(raid, nullptr);
        EXPECT_EQ(raid->shown, std::vector<int32_t>{0}) << "the raid score is the stand-in's 0";
        // On a raid the same roulette press starts the raid button's video, so the result is
        // reported there and not on the multiply button. The reward is a single score animation,
        // with the currency balance left at 0.
        screen->OnRoulettePressed();
        screen->_adsButtonRaid->ReportResult(true);
        EXPECT_EQ(raid->animated.size(), 1u);
        EXPECT_FALSE(screen->_adsButtonRaid->gameObject()->activeSelf());
        EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), 0) << "a raid pays no currency here";
    }
    {
        WinRig rig(rules);
        WinScreen* screen = rig.Open(rig.Record(5, 120, 35, MissionProgressType::FleetBattle));
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->_adsButtonMultiply->gameObject()->activeSelf());
        EXPECT_FALSE(screen->_adsButtonRaid->gameObject()->activeSelf());
        EXPECT_FALSE(screen->_buttonAccentContainer->activeSelf());
        // With no offer on the screen the press must be harmless: it finds no button to start and
        // grants nothing.
        screen->OnRoulettePressed();
        EXPECT_EQ(rig.Balance(CurrencyType::UpgradePoints), 0);
    }
}

TEST(WinScreen, OnlyTheFirstMissionsWinScreenTellsTheTutorialFunnelHowLongItWasLookedAt) {
    for (const int32_t level : {0, 5}) {
        SCOPED_TRACE(level);
        // Declared before the rig and the SDK so that it is destroyed after them, and the folder
        // outlasts whatever writes to it.
        kit::testing::TempDir dir;
        WinRig rig;
        auto& application = rig.rig.hud.rig.engine.Service<engine::ApplicationService>();
        // The current settings are copied and only the data path is changed, before the SDK is
        // built, so its local data goes to the temporary folder.
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = dir.Path().string();
        application.Configure(settings);
        backends::LocalPublisherSdk sdk(rig.rig.hud.rig.engine, backends::PublisherSdkSettings{});
        kit::DiContainer analytics("Project");
        analytics.Bind<backends::IPublisherSdk>().FromInstance(sdk);
        // The context has to be registered before the screen opens, since the funnel's first step
        // belongs to the opening. It is removed again before the container goes out of scope, so
        // the next round starts without it.
        PKSceneContext::InitSceneContext(analytics, SceneContextType::Project);

        WinScreen* screen = rig.Open(rig.Record(level));
        ASSERT_NE(screen, nullptr);
        // Only the clock moves, by 30 s, and no scene time passes. The 30 expected in the closing
        // step therefore comes from the time provider, not from animation time.
        rig.clock.now = rig.clock.now + kit::TimeSpan::FromSeconds(30.0);
        screen->_buttonContinue->onClick.Invoke();
        PKSceneContext::RemoveContainer(analytics);

        std::vector<std::string> steps;
        for (const backends::AnalyticsRecord& record : sdk.LocalAnalytics().Records()) {
            if (record.Kind == backends::AnalyticsEventKind::Funnel) {
                // Joins a step's name to its first context value. A step without context keeps the
                // trailing space, which is why the expected opening step reads "win_start " and
                // the closing one "win_end 30".
                steps.push_back(std::get<std::string>(record.Parameters[1].second) + " " +
                                (record.Context.empty() ? ""
                                                        : Pellan::PellanKeltaIntegration::AnalyticsDictionaries::ToText(
                                                              record.Context[0].second)));
            }
        }
        EXPECT_EQ(steps,
                  level == 0 ? (std::vector<std::string>{"win_start ", "win_end 30"}) : std::vector<std::string>{});
    }
}

TEST(WinScreen, TheVictoryTokenMarksAHardMission) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "regular");
        WinRig rig;
        WinScreen* screen = rig.Open(rig.Record(5, 120, 35, MissionProgressType::Regular, LevelType::Regular, hard));
        ASSERT_NE(screen, nullptr);
        // Compares sprite identity with the two sprites the template holds. The hard flag travels
        // from the record through the mission's chunk, and the label must agree with the token.
        EXPECT_EQ(screen->_victoryToken->sprite(),
                  hard ? screen->_hardLevelVictory.Get() : screen->_defaultVictory.Get());
        EXPECT_EQ(screen->_hardLabel->activeSelf(), hard);
    }
}

} // namespace
} // namespace Game::Core::UI::WinScreen_test
