/*
 * Drives the offer controller, the badges and the two popup screens through a rig with a store,
 * player data and UI. Tests set offers with Configure, create the controller with Start, move its
 * clock with At and read the outcome through State, the queued actions or the open screens. The
 * controller's clock and the rig's frames are separate: At moves offer times, while rig.Step
 * advances tasks and animations. Data belongs to the fixture and outlives a controller, which lets
 * a second Start act as a restart of the game.
 */
#include "game/meta/shop/bundleoffers/BundleOfferController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/offers/BundleOfferConfiguration.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/data/player/BundleOfferData.h"
#include "game/data/player/IAPSaveData.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/common/CountdownView.h"
#include "game/meta/shop/bundleoffers/BundleOfferBadge.h"
#include "game/meta/shop/bundleoffers/BundleOfferBadgeController.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreenTransition.h"
#include "engine/scene/Transform.h"
#include "game/meta/shop/bundleoffers/FleetOfferScreen.h"
#include "game/meta/shop/bundleoffers/SupplyOfferScreen.h"
#include "game/meta/shop/testing/RewardRig.h"
#include "kit/core/Log.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Shop::BundleOfferController_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::BundleOfferConfig;
using Pellan::PellanKeltaIntegration::Load::BundleOfferConfiguration;

// The tests rely on the rig's store configuration containing the first four products and not the
// last.
const char* const Small = "com.navalgame.goldhammers.small";
const char* const Large = "com.navalgame.goldhammers.large";
const char* const Pack = "com.navalgame.zeradov.pack";
const char* const Welcome = "com.navalgame.welcomepack";
const char* const Unknown = "com.navalgame.nothing";

class TestClock final : public Online::ITimeProvider {
public:
    // Time stands still until a test assigns now, so cooldowns and durations can be met exactly on
    // their limit.
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 10, 12, 0, 0, kit::DateTimeKind::Utc};
};

// Ranks every 100 points: rank 1 from 0.
class HundredsRanks final : public Data::IRankManager {
public:
    // Integer division gives the steps: 99 points are rank 1, 100 points are rank 2.
    int32_t GetRankForXp(int64_t experience) override { return static_cast<int32_t>(experience / 100) + 1; }
    int64_t GetRequiredExpForRank(int32_t rank) override { return (rank - 1) * 100LL; }
    int32_t GetRankPointsEarn(int32_t, int32_t) override { return 0; }
    void AddProgress(int32_t) override {}
    bool HasPendingRankUp() override { return false; }
};

// Writes each create and abort as one line of text in call order, so a comparison with the whole
// list also catches extra calls and a wrong order.
class NotificationsSeen final : public Core::INotificationHandler {
public:
    bool AreNotificationsEnabled() const override { return true; }
    void SetAreNotificationsEnabled(bool) override {}
    bool HasAuthorization() const override { return true; }
    std::string GetLastRespondedNotification() override { return ""; }
    void ClearAll() override {}
    void CreateNotification(const std::string& id, const std::string& title, const std::string&,
                            kit::DateTime at) override {
        // Only the hour of the date is kept, which is what the expectation on the notification
        // time compares.
        events.push_back("create " + id + " at " + std::to_string(at.Hour()) + "h: " + title);
    }
    // Worded differently from the dated form, so a switch to scheduling by delay would show up in
    // the list.
    void CreateNotification(const std::string& id, const std::string&, const std::string&, kit::TimeSpan) override {
        events.push_back("create " + id + " by delay");
    }
    void AbortNotification(const std::string& id) override { events.push_back("abort " + id); }
    void RequestAuthorization(std::function<void()>) override {}
    void Dispose() override {}

    std::vector<std::string> events;
};

// The main menu, as far as the offers ask for it.
class TestMenu final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    // A small builder function takes the place of a prefab: a rect and the screen component are
    // enough for the menu to count as open.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine) {
        engine.Prefabs().Register("TestMenu", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TestMenu>();
        });
        Lumarth::UIFramework::ScreenInfo info;
        info.Template = engine.Prefabs().Get("TestMenu");
        info.LoadOnDemand = true;
        return info;
    }
};

// Fields not named here, such as the minimum level, the cooldown and the notification, keep their
// defaults; tests that need them set them on the result. A duration of 0 means no time limit, and
// a repeat of 0 means the offer does not come back.
BundleOfferConfig Offer(std::string id, BundleOfferType type, std::string product, float delay, float duration,
                        float repeat = 0.0f) {
    BundleOfferConfig offer;
    offer.OfferId = std::move(id);
    offer.OfferType = type;
    offer.ProductId = std::move(product);
    offer.DelayHours = delay;
    offer.DurationHours = duration;
    offer.RepeatHours = repeat;
    return offer;
}

// The reward rig with the offers' data, the player's progress (level 5,
// rank 1), a device clock the test moves, the two popups and a menu; every
// queued popup action is kept for the test to run.
class BundleOfferTest : public ::testing::Test {
protected:
    BundleOfferTest()
        : rig({}, {&offerData, &progress},
              [this](kit::DiContainer& c) {
                  // The fakes are handed over by reference; the container uses the fixture's own
                  // objects, so tests can read what they recorded.
                  c.Bind<Data::IRankManager>().FromInstance(ranks);
                  c.Bind<Core::INotificationHandler>().FromInstance(notifications);
              },
              [](Lumarth::UIFramework::UISettings& ui, engine::Engine& engine) {
                  for (Lumarth::UIFramework::LayerInfo& layer : ui.layers) {
                      // The popups and the menu go on different layers, so a popup can be open
                      // while the menu stays open beneath it.
                      if (layer.Name == Core::GameUISettings::PopupLayer) {
                          layer.Screens.push_back(SupplyOfferScreen::RegisterTemplate(engine));
                          layer.Screens.push_back(FleetOfferScreen::RegisterTemplate(engine));
                      }
                      if (layer.Name == Core::GameUISettings::PanelLayer) {
                          layer.Screens.push_back(TestMenu::RegisterTemplate(engine));
                      }
                  }
              }) {
        progress.SetLevel(5);
        offerData.SetLastOfferEndTime(clock.now);
        // Without a started rig there is no bus to rely on; the tests then stop at their own check
        // of rig.started.
        if (rig.started) {
            _queued = rig.bus->Subscribe<Core::EnqueueActionRequestSignal>(
                [this](const Core::EnqueueActionRequestSignal& s) { queued.push_back(s.ActionPair); });
        }
    }
    // Ends the controller and its tasks first, while the clock, the rig's services and the kept
    // popup tasks still exist.
    ~BundleOfferTest() override { controller.reset(); }

    // Has to run before Start, because the controller copies the offers it accepts when it
    // initializes.
    void Configure(std::vector<BundleOfferConfig> offers) {
        rig.bed.Config().Get<BundleOfferConfiguration>().GetDeserialized().Offers = std::move(offers);
    }
    BundleOfferController& Start() {
        // Replacing the pointer destroys the former controller before the new one subscribes, so
        // two controllers do not hear the same signals. offerData is left as it is.
        controller = std::make_unique<BundleOfferController>();
        controller->Inject(rig.Project());
        // Must come before the initialization, which already stamps times and may activate an
        // offer.
        controller->UseClock(clock);
        controller->OnInitFinishedFor(rig.data);
        return *controller;
    }
    // Hours count from the fixture's start and not from the previous call: At(1) followed by At(6)
    // ends at hour 6.
    void At(double hours) { clock.now = start.AddHours(hours); }
    // "id active", "id waiting" or "none", after a refresh.
    std::string State() {
        const BundleOfferController::Offer* offer = nullptr;
        std::optional<kit::DateTime> expires;
        // The query refreshes the state, so reading it is also what moves an offer on in these
        // tests.
        if (controller->TryGetActiveOffer(offer, expires)) {
            return offer->OfferId + " active";
        }
        return controller->CurrentOffer() ? controller->CurrentOffer()->OfferId + " waiting" : "none";
    }
    // Gives null for an id that the store configuration does not contain.
    BundleOfferController::ProductPtr Product(const std::string& id) {
        return rig.bed.Config()
            .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
            .GetDeserialized()
            .GetByBundleId(id);
    }
    // Fires only the signal and loads no scene; the controller reacts to the activated scene
    // alone.
    void Enter(Core::SceneType scene) { rig.bus->Fire(Core::SceneChangedSignal(scene, Core::SceneType::Loader)); }
    // Runs the queued popup actions as the action queue would.
    void RunQueued() {
        std::vector<std::shared_ptr<Core::ActionPair>> actions;
        // Swapping empties the list first, so an action queued while these run waits for the next
        // call and does not disturb the loop.
        actions.swap(queued);
        for (const auto& action : actions) {
            EXPECT_EQ(action->Priority(), BundleOfferController::PopupPriority);
            // The task is stored in the fixture because a popup waits for its answer long after
            // this method has returned.
            running.push_back(action->Run(kit::CancellationToken()));
        }
        rig.Step(2);
    }
    SupplyOfferScreen* SupplyPopup() {
        ISupplyOfferScreen* open = nullptr;
        // Null when the popup is not open, so tests can use the result as a yes or no. The cast to
        // the concrete class gives access to its button handler.
        return rig.ui->IsOpen<ISupplyOfferScreen>() && rig.ui->TryGetScreen(open) ? dynamic_cast<SupplyOfferScreen*>(open)
                                                                                   : nullptr;
    }
    void ClosePopup() {
        // A failed assertion leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(SupplyPopup(), nullptr);
        SupplyPopup()->CloseSelf();
        // Gives the closing animation time to finish, so that the popup no longer counts as open.
        rig.Step(30);
    }

    // The data, ranks and notifications must be declared before rig: its constructor receives
    // their addresses, and it has to be destroyed before them. start is initialized from clock and
    // therefore follows it.
    Data::BundleOfferData offerData;
    Data::ProgressData progress;
    HundredsRanks ranks;
    NotificationsSeen notifications;
    TestClock clock;
    testing::RewardRig rig;
    const kit::DateTime start = clock.now;
    std::unique_ptr<BundleOfferController> controller;
    std::vector<std::shared_ptr<Core::ActionPair>> queued;
    std::vector<kit::Task<>> running;

private:
    kit::Disposable _queued;
};

// Walks each list of offers through a table of times and compares the state at each step. An
// offer's duration runs from the moment its activation is noticed, so the steps have to visit each
// handover at its exact hour.
TEST_F(BundleOfferTest, TheOffersMoveThroughTheirStatesOnTheDeviceClock) {
    struct Step {
        double hours;
        int32_t level;
        int64_t xp;
        std::string state;
    };
    struct Case {
        const char* name;
        std::vector<BundleOfferConfig> offers;
        std::vector<Step> steps;
    };
    // Needs level 3 and rank 2, thus 100 points. At hour 24 the delay has passed, but first the
    // level and then the rank is short, so it activates at 24.5 and runs until 24.5 + 48 = 72.5.
    BundleOfferConfig gated = Offer("gated", BundleOfferType::Supply, Small, 24, 48);
    gated.MinLevel = 3;
    gated.MinRank = 2;
    // In the repeating case, "again" runs from 0 to 2 and "once" from 2 to 4. At 4 "again" is
    // selected anew, and its 72 hours count from there, so it returns at 76 and not at 74. In the
    // ring case the third expiry finds only offers already shown, which leaves none.
    const std::vector<Case> cases = {
        {"the delay, then the level and the rank, then the expiry hands over to the next",
         {gated, Offer("next", BundleOfferType::Supply, Large, 0, 10)},
         {{0, 5, 100, "gated waiting"},
          {23.9, 5, 100, "gated waiting"},
          {24, 2, 100, "gated waiting"},
          {24, 3, 0, "gated waiting"},
          {24.5, 3, 100, "gated active"},
          {72.4, 3, 100, "gated active"},
          {72.5, 3, 100, "next active"}}},
        {"the ring starts after the first offer of the ending type and tries it last",
         {Offer("fleet", BundleOfferType::ThreeInOne, Small, 0, 1), Offer("supply1", BundleOfferType::Supply, Large, 0, 1),
          Offer("supply2", BundleOfferType::Supply, Pack, 0, 1)},
         {{0, 5, 0, "fleet active"}, {1, 5, 0, "supply1 active"}, {2, 5, 0, "supply2 active"}, {3, 5, 0, "none"}}},
        {"a repeating offer comes back its repeat time after its new selection",
         {Offer("again", BundleOfferType::Supply, Small, 0, 2, 72), Offer("once", BundleOfferType::Supply, Large, 0, 2)},
         {{0, 5, 0, "again active"},
          {2, 5, 0, "once active"},
          {4, 5, 0, "again waiting"},
          {75.9, 5, 0, "again waiting"},
          {76, 5, 0, "again active"}}},
        {"an offer without time limit stays",
         {Offer("forever", BundleOfferType::Supply, Small, 0, 0), Offer("other", BundleOfferType::Supply, Large, 0, 1)},
         {{0, 5, 0, "forever active"}, {1000, 5, 0, "forever active"}}},
        {"an offer whose product is unknown never takes part",
         {Offer("unknown", BundleOfferType::Supply, Unknown, 0, 1), Offer("known", BundleOfferType::Supply, Small, 0, 1)},
         {{0, 5, 0, "known active"}}},
    };
    ASSERT_TRUE(rig.started);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the current id and the record of shown offers from the previous case, which would
        // otherwise keep offers out. It is assigned in place because the rig holds the address of
        // this object.
        offerData = Data::BundleOfferData();
        offerData.SetLastOfferEndTime(start);
        At(0);
        Configure(c.offers);
        Start();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.hours);
            At(step.hours);
            // Clock, level and points must be set before State is called, since that call
            // evaluates them together.
            progress.SetLevel(step.level);
            progress.Xp = step.xp;
            EXPECT_EQ(State(), step.state);
        }
    }
}

// The second offer has a delay of 5 hours, which makes the moment of the handover visible:
// selected at hour 1, it must be active at hour 6.
TEST_F(BundleOfferTest, AnOfferWhoseProductIsNoLongerSoldEndsAndAStartKeepsTheCurrentOffer) {
    ASSERT_TRUE(rig.started);
    Configure({Offer("welcome", BundleOfferType::Supply, Welcome, 0, 48), Offer("next", BundleOfferType::Supply, Small, 5, 1)});
    Start();
    EXPECT_EQ(State(), "welcome active");
    At(1);
    // Simulates a restart an hour later. The offer was already shown and does not repeat, so it
    // survives only because its id is the saved current one.
    Start();
    EXPECT_EQ(State(), "welcome active") << "a new start goes on with the saved offer";
    // Writes the purchase straight into the player's data. The controller learns of it at the next
    // refresh, where a product that cannot be sold counts as expired.
    rig.purchaseData.ProductPurchased(Data::IAPSaveData(Product(Welcome), "t-1"));
    EXPECT_EQ(State(), "next waiting") << "bought elsewhere: the non-consumable cannot be sold again";
    At(6);
    EXPECT_EQ(State(), "next active");
}

// The clock stays put while frames run, so opening and closing a popup uses up none of the
// cooldown.
TEST_F(BundleOfferTest, PopupsShowOnMenuAndMapEntryAtMostOncePerCooldown) {
    ASSERT_TRUE(rig.started);
    BundleOfferConfig offer = Offer("supply", BundleOfferType::Supply, Small, 0, 48);
    offer.PopupCooldownHours = 1;
    Configure({offer});
    Start();
    struct Visit {
        double hours;
        Core::SceneType scene;
        bool popup;
    };
    // The popup at hour 0 blocks the visits at 0.5 and 0.9; at 1.0 the cooldown of one hour is met
    // exactly and the map shows it again. Mission, Meta and Fleet are not places where the popup
    // comes up, even at hour 1.5.
    const std::vector<Visit> visits = {
        {0, Core::SceneType::Mission, false}, {0, Core::SceneType::Meta, false}, {0, Core::SceneType::Menu, true},
        {0.5, Core::SceneType::Menu, false},  {0.9, Core::SceneType::FourXMode, false},
        {1.0, Core::SceneType::FourXMode, true}, {1.5, Core::SceneType::Fleet, false},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(std::to_string(visit.hours) + " " + std::to_string(static_cast<int>(visit.scene)));
        At(visit.hours);
        Enter(visit.scene);
        // Checked before the queue runs, so a popup that was wrongly queued is caught even if the
        // later check on running would have stopped it.
        EXPECT_EQ(queued.size(), visit.popup ? 1u : 0u);
        RunQueued();
        EXPECT_EQ(SupplyPopup() != nullptr, visit.popup);
        if (SupplyPopup()) {
            // The next visit needs a closed popup; one left open would refuse the new showing.
            ClosePopup();
        }
    }
    EXPECT_EQ(offerData.LastPopupTime(), start.AddHours(1.0)) << "a closed popup changes only its time";
    EXPECT_EQ(State(), "supply active");
}

// Follows one purchase from the popup's buy button to the reward cards, the end of the flow and
// the next offer's popup.
TEST_F(BundleOfferTest, ABuyFromThePopupEndsTheOfferAndTheNextOnesPopupFollowsWithTheMenuOpen) {
    ASSERT_TRUE(rig.started);
    BundleOfferConfig bought = Offer("bought", BundleOfferType::Supply, Small, 0, 48);
    // Started at noon with 48 hours, the offer ends at noon; three hours earlier gives the
    // expected 9h.
    bought.NotifBeforeHours = 3;
    bought.NotifTitleLoc = "notification_bundle_offer_ending_title";
    BundleOfferConfig untimed = Offer("untimed", BundleOfferType::Supply, Large, 0, 0);
    // Notice hours alone must not create a notification: without a time limit there is no expiry
    // to count back from, and the scheduling ends before it even aborts an older one.
    untimed.NotifBeforeHours = 3;
    Configure({bought, untimed});
    // The popup after a purchase appears only while the menu is open, so the menu has to be there
    // from the start.
    rig.ui->Open<Core::IMenuScreen>();
    rig.Step(2);
    Start();
    EXPECT_EQ(notifications.events, (std::vector<std::string>{"abort bought", "create bought at 9h: notification_bundle_offer_ending_title"}))
        << "three hours before the expiry, on the device's local time";
    // The list is emptied so that the later check sees only what the purchase causes.
    notifications.events.clear();

    // The task is kept in a variable because the test asks later whether the showing has
    // completed.
    kit::Task<> popup = controller->ShowPopup(BundleOfferType::Supply);
    rig.Step(2);
    ASSERT_NE(SupplyPopup(), nullptr);
    SupplyPopup()->OnBuyClicked();
    rig.Step(10);
    ASSERT_TRUE(rig.CardsOpen()) << "the purchase shows its reward cards";
    // The result signal replaces the offer while the cards are still open. The new offer has no
    // delay, so it is active in the same call.
    EXPECT_EQ(State(), "untimed active") << "the bought offer hands over at once";
    EXPECT_EQ(notifications.events, (std::vector<std::string>{"abort bought"}))
        << "the bought offer's notification goes; the untimed one schedules none";
    EXPECT_FALSE(popup.IsCompleted()) << "the popup waits for the flow's end";
    // Closing the cards ends the purchase flow. That completes the first popup's task and starts
    // the pause before the next popup.
    rig.CloseCards();
    EXPECT_TRUE(popup.IsCompleted());
    rig.Step(10); // the bought popup's shrinking away
    EXPECT_EQ(SupplyPopup(), nullptr);
    // With the 10 steps above, this comes to 30 steps short of the pause; the 50 steps below then
    // lead 20 beyond it. CloseCards may take steps of its own, which the margin has to cover.
    rig.Step(static_cast<int>(BundleOfferController::PopupAfterPurchaseSeconds / testing::RewardRig::Dt) - 40);
    EXPECT_EQ(SupplyPopup(), nullptr) << "not before 2.25 s";
    rig.Step(50);
    EXPECT_NE(SupplyPopup(), nullptr) << "the next offer's popup, with the menu open";
}

// Covers the ways in which a request for a popup ends without one: a type without a screen, a type
// that is not current, a closed menu and a popup that is already open.
TEST_F(BundleOfferTest, NoPopupAfterAPurchaseWithoutTheMenuNorForAKindWithoutPopupNorTwiceAtOnce) {
    ASSERT_TRUE(rig.started);
    Configure({Offer("balao", BundleOfferType::Balao, Small, 0, 48), Offer("supply", BundleOfferType::Supply, Large, 0, 48)});
    Start();
    kit::Task<> none = controller->ShowPopup(BundleOfferType::Balao);
    rig.Step(2);
    EXPECT_TRUE(none.IsCompleted()) << "a Balao offer has a badge and a card, but no popup";
    // The request still counts for the cooldown, although no screen was opened.
    EXPECT_EQ(offerData.LastPopupTime(), clock.now);
    kit::Task<> wrongType = controller->ShowPopup(BundleOfferType::Supply);
    EXPECT_EQ(SupplyPopup(), nullptr) << "not the current offer's type";

    // Bought through the shop and not through a popup. It is the product of the current Balao
    // offer, so the supply offer takes over.
    rig.purchases->Purchase(Product(Small), {Online::PurchaseRequestSource::Shop, "test"});
    rig.Step(10);
    EXPECT_EQ(State(), "supply active");
    rig.CloseCards();
    // Enough frames for the pause after the purchase to pass, so the missing menu is what keeps
    // the popup away.
    rig.Step(200);
    EXPECT_EQ(SupplyPopup(), nullptr) << "the menu is not open";

    // Capturing starts only here, so the warning must come from the second showing.
    kit::LogCapture log;
    controller->RunPopup(BundleOfferType::Supply);
    rig.Step(2);
    ASSERT_NE(SupplyPopup(), nullptr);
    // Opening again returns the screen with the first showing's properties; the controller notices
    // the difference and ends this task without waiting.
    kit::Task<> second = controller->ShowPopup(BundleOfferType::Supply);
    rig.Step(2);
    EXPECT_TRUE(second.IsCompleted()) << "a popup already open would never answer this showing";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "the offer popup is open already"));
    ClosePopup();
}

TEST_F(BundleOfferTest, AnOfferWhoseProductTheStoreConfigurationLacksIsLoggedOnceAndShowsNoPopup) {
    ASSERT_TRUE(rig.started);
    Configure({Offer("lost", BundleOfferType::Supply, Unknown, 0, 48)});
    // Must exist before Start, because the missing product is logged while the offers are being
    // filtered.
    kit::LogCapture log;
    Start();
    EXPECT_EQ(State(), "none");
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "is not in the store configuration"));
    // With no offer accepted, the controller returned before subscribing, so entering the menu has
    // no effect.
    Enter(Core::SceneType::Menu);
    EXPECT_TRUE(queued.empty());
}

// The badge is built without a button, which Awake tolerates, since only the timer and the text
// matter here.
TEST_F(BundleOfferTest, TheBadgeCountsDownOrSaysTheOfferIsAvailable) {
    ASSERT_TRUE(rig.started);
    engine::GameObject* root = engine::GameObject::Create("badge");
    auto* badge = root->AddComponent<BundleOfferBadge>();
    engine::GameObject& timer = *engine::GameObject::Create("timer");
    badge->_countdownView = timer.AddComponent<Menus::CountdownView>();
    engine::GameObject* text = engine::GameObject::Create("text");
    badge->_timerText = text->AddComponent<engine::Text>();
    // Uses the real time and not the test's clock, because the badge gives its countdown its own
    // device clock.
    badge->SetTimer(kit::DateTime::UtcNow().AddHours(48));
    EXPECT_TRUE(timer.activeSelf());
    EXPECT_TRUE(badge->_countdownView->ExpireTime().has_value());
    // Going from a timed to an untimed offer must hide the countdown and fill the text.
    badge->SetTimer(std::nullopt);
    EXPECT_FALSE(timer.activeSelf());
    // The rig loads no texts: the key stands for its text.
    EXPECT_EQ(badge->_timerText->text(), BundleOfferBadge::AvailableKey);
}

// A vehicle bundle whose vehicle the player has keeps its badge hidden, and
// its popup, opened all the same, closes itself.
TEST_F(BundleOfferTest, TheBadgeOfTheActiveOfferShowsUnlessItsVehiclesAreAllUnlocked) {
    ASSERT_TRUE(rig.started);
    const std::string fleetBundle = "com.navalgame.fleetbundle";
    // The product has to be in the store before Start, which would otherwise drop the offer as not
    // sellable.
    rig.bed.Config()
        .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
        .GetDeserialized()
        .ActiveProducts.push_back(std::make_shared<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>(
            fleetBundle, Pellan::PellanKeltaIntegration::Load::IAPProductConfig::RewardList{
                             std::make_shared<VehicleReward>("Gato", 1)}));
    Configure({Offer("fleet", BundleOfferType::ThreeInOne, fleetBundle, 0, 48)});
    Start();

    // Put together by hand and not with Build, so the test can hold two badges of its own and
    // compare them.
    auto* badges = engine::GameObject::Create("badges")->AddComponent<BundleOfferBadgeController>();
    BundleOfferBadge* shown[2] = {};
    const BundleOfferType types[2] = {BundleOfferType::Supply, BundleOfferType::ThreeInOne};
    for (int i = 0; i < 2; ++i) {
        shown[i] = engine::GameObject::Create("badge")->AddComponent<BundleOfferBadge>();
        shown[i]->OfferType = types[i];
        // The list must be complete before Inject, which attaches the clicks and does the first
        // refresh.
        badges->_badges.push_back(shown[i]);
    }
    // Inject looks the offer controller up in the container, so the test's instance is bound there
    // first.
    rig.Project().Bind<BundleOfferController>().FromInstance(*controller);
    badges->Inject(rig.Project());
    EXPECT_TRUE(badges->gameObject()->activeSelf());
    EXPECT_FALSE(shown[0]->gameObject()->activeSelf());
    EXPECT_TRUE(shown[1]->gameObject()->activeSelf()) << "the badge of the active offer's type";

    rig.vehicles.SetUnlocked("Gato");
    // Unlocking a vehicle does not change the offer's state, so the refresh is called directly.
    badges->InitializeBadges();
    EXPECT_FALSE(badges->gameObject()->activeSelf());
    EXPECT_FALSE(shown[1]->gameObject()->activeSelf()) << "every vehicle of the bundle is the player's";

    kit::LogCapture log;
    // ShowPopup does not look at unlocked vehicles; here the screen itself closes and so answers
    // "not bought".
    kit::Task<> popup = controller->ShowPopup(BundleOfferType::ThreeInOne);
    rig.Step(30);
    EXPECT_TRUE(popup.IsCompleted()) << "closed at once, as not bought";
    EXPECT_FALSE(rig.ui->IsOpen<IFleetOfferScreen>());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Flow error: Fleet offer was shown when all fleet vehicles are unlocked"));
}

// Tests the transition alone, on bare objects, with the number of frames as the measure of time.
TEST_F(BundleOfferTest, ThePopupGrowsInShrinksAwayAndTheBuyButtonAnswersAPress) {
    ASSERT_TRUE(rig.started);
    auto* transition = engine::GameObject::Create("transition")->AddComponent<BundleOfferScreenTransition>();
    engine::GameObject* particle = engine::GameObject::Create("particle");
    transition->_purchaseParticle_1 = particle;
    auto* buy = engine::GameObject::Create("buy")->AddComponent<engine::Button>();
    transition->_purchaseButton = buy;
    engine::Transform* popup = engine::GameObject::Create("popup")->transform();
    // Starts from nothing, so reaching a scale of 1 proves that the opening did the growing.
    popup->SetLocalScale(engine::Vector3(0.0f));
    rig.Step(1);
    std::vector<std::string> done;
    transition->AnimateOpen(popup, [&done] { done.push_back("open"); });
    rig.Step(8);
    // The end must not be reported early: it is still missing after 8 steps and has arrived after
    // 18.
    EXPECT_TRUE(done.empty());
    rig.Step(10);
    EXPECT_EQ(done, (std::vector<std::string>{"open"}));
    EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);

    transition->AnimateClose(popup, [&done] { done.push_back("close"); });
    // Called with no step in between, so the closing is certainly still running when the new
    // opening interrupts it.
    transition->AnimateOpen(popup, [&done] { done.push_back("open again"); });
    rig.Step(18);
    EXPECT_EQ(done, (std::vector<std::string>{"open", "close", "open again"}))
        << "a new transition ends the running one first, which still reports its end";

    buy->onClick.Invoke();
    EXPECT_TRUE(particle->activeSelf());
    EXPECT_FLOAT_EQ(buy->transform()->localScale().x, BundleOfferScreenTransition::PressedScale);
    // The press only shrinks the button for a moment; within 12 steps it must be back at full
    // size.
    rig.Step(12);
    EXPECT_FLOAT_EQ(buy->transform()->localScale().x, 1.0f);
}

// Both popups come and go through their own transition: they grow in from
// nothing, shrink away, and one closed while it grows still reports its
// opening, answers "not bought" and opens again.
TEST_F(BundleOfferTest, BothPopupsGrowInAndShrinkAwayThroughTheirOwnTransition) {
    ASSERT_TRUE(rig.started);
    const std::string fleetBundle = "com.navalgame.fleetbundle";
    rig.bed.Config()
        .Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>()
        .GetDeserialized()
        .ActiveProducts.push_back(std::make_shared<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>(
            fleetBundle, Pellan::PellanKeltaIntegration::Load::IAPProductConfig::RewardList{
                             std::make_shared<VehicleReward>("Gato", 1)}));
    // The screen type is a template argument of Open, IsOpen and Close, so each case wraps them in
    // functions and both popups can run through the same steps.
    struct Case {
        const char* name;
        std::string product;
        std::function<Lumarth::UIFramework::IScreen*(std::shared_ptr<BundleOfferScreenProperties>)> open;
        std::function<bool()> isOpen;
        std::function<void()> close;
    };
    Core::UIManager& ui = *rig.ui;
    const Case cases[] = {
        {"supply", Welcome,
         [&ui](std::shared_ptr<BundleOfferScreenProperties> p) { return ui.Open<ISupplyOfferScreen>(std::move(p)); },
         [&ui] { return ui.IsOpen<ISupplyOfferScreen>(); }, [&ui] { ui.Close<ISupplyOfferScreen>(); }},
        {"fleet", fleetBundle,
         [&ui](std::shared_ptr<BundleOfferScreenProperties> p) { return ui.Open<IFleetOfferScreen>(std::move(p)); },
         [&ui] { return ui.IsOpen<IFleetOfferScreen>(); }, [&ui] { ui.Close<IFleetOfferScreen>(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::string> heard;
        // Makes new properties for each showing, while the callbacks write to the one list of the
        // current case. That list must therefore outlive the screen's callbacks.
        auto showing = [&] {
            auto properties = std::make_shared<BundleOfferScreenProperties>();
            properties->Product = Product(test.product);
            properties->OnOpened = [&heard] { heard.push_back("opened"); };
            properties->OnUserAction += [&heard](const bool& buy) { heard.push_back(buy ? "buy" : "not bought"); };
            return properties;
        };
        // Confirms that the product exists, so a later failure points to the popup and not to the
        // store setup. Nothing is opened by this call.
        ASSERT_NE(showing()->Product, nullptr);
        auto* screen = dynamic_cast<Lumarth::UIFramework::UIScreenBase*>(test.open(showing()));
        ASSERT_NE(screen, nullptr);
        auto* transition = dynamic_cast<BundleOfferScreenTransition*>(screen->transition.Get());
        ASSERT_NE(transition, nullptr) << "the popup's template carries the offers' transition";
        engine::Transform* popup = screen->transform();
        rig.Step(1);
        EXPECT_GT(popup->localScale().x, 0.0f);
        EXPECT_LT(popup->localScale().x, 0.5f) << "it grows in from nothing";
        // Together with the step above this makes 30, enough for the growing to end and be
        // reported once.
        rig.Step(29);
        EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);
        EXPECT_EQ(heard, (std::vector<std::string>{"opened"}));

        test.close();
        rig.Step(6);
        EXPECT_LT(popup->localScale().x, 1.0f) << "it shrinks away";
        // Six steps caught the popup while shrinking; with these 24 it is closed and its scale has
        // reached 0.
        rig.Step(24);
        EXPECT_FALSE(test.isOpen());
        EXPECT_FLOAT_EQ(popup->localScale().x, 0.0f);

        // Drops the answer given by the close above, so the list starts empty for the interrupted
        // showing.
        heard.clear();
        ASSERT_NE(test.open(showing()), nullptr);
        // Few enough steps that the popup is still growing when it is closed.
        rig.Step(4);
        test.close();
        rig.Step(30);
        EXPECT_FALSE(test.isOpen());
        // The answer goes out as the closing starts, which ends the growing.
        EXPECT_EQ(heard, (std::vector<std::string>{"not bought", "opened"})) << "closed while it grew";
        heard.clear();
        // A popup interrupted while growing must not keep a partial scale or a stuck state: the
        // next showing has to reach full size again.
        ASSERT_NE(test.open(showing()), nullptr);
        rig.Step(30);
        EXPECT_TRUE(test.isOpen());
        EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);
        // Leaves no popup open for the next case.
        test.close();
        rig.Step(30);
    }
}

} // namespace
} // namespace Game::Meta::Shop::BundleOfferController_test
