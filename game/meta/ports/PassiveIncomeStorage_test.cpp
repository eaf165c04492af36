/*
 * Tests the collect popup and the gauge against a rig that supplies player data, configuration, a
 * clock and the screen manager. StorageRig puts a known amount in the storage and records the coin
 * signals, and Gauge builds a widget by hand with its services already set. Tests then press
 * buttons, move the clock or call Refresh directly, and read the resulting labels, flags and
 * balances. Time and frames move only when a test steps them, so the expected moments can be
 * checked closely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/core/ui/UITransition.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/common/AdsButton.h"
#include "game/meta/ports/IPassiveIncomeScreen.h"
#include "game/meta/ports/PassiveIncomeStorageScreen.h"
#include "game/meta/ports/PassiveIncomeStorageWidget.h"
#include "game/meta/ports/testing/PortsRig.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/core/Log.h"

namespace Game::Meta::PassiveIncomeStorage_test {
namespace {

using Data::CurrencyType;

// Handed to the rig's constructor and applied per layer; the name test keeps the popup's template
// out of the other layers. Without it TryOpen would have no template to show.
void AddStorageScreen(engine::Engine& engine, Lumarth::UIFramework::LayerInfo& layer) {
    if (layer.Name == Core::GameUISettings::PopupLayer) {
        layer.Screens.push_back(PassiveIncomeStorageScreen::RegisterTemplate(engine));
    }
}

// A rig whose port 0 is completed, with a storage of 123.9 points.
class StorageRig : public Testing::PortsRig {
public:
    StorageRig() : PortsRig(AddStorageScreen) {
        portData.ActiveDioramaIndex = 1;
        Ready();
        // Pinning the last tick to the rig's present leaves no elapsed time to pay out, so the
        // storage holds exactly the amount set next until a test moves the clock.
        storage.SetLastTickTime(clock.now);
        // The fraction is deliberate test data: it tells rounding before multiplying from rounding
        // after it.
        storage.SetStorageValue(123.9f);
        willSend = bus->Subscribe<Core::WillSendDoobersSignal>(
            [this](const Core::WillSendDoobersSignal& signal) { announced.push_back(Amount(signal)); });
        sent = bus->Subscribe<Core::SendRewardDoobersSignal>(
            [this](const Core::SendRewardDoobersSignal& signal) { flown.push_back(Amount(signal)); });
    }

    static int32_t Amount(const Core::DooberSignalBase& signal) {
        auto* reward = dynamic_cast<const Shop::CurrencyReward*>(signal.Reward.get());
        // A missing reward or one in another currency becomes -1, which makes the comparison of
        // the recorded lists fail instead of passing unnoticed.
        return reward && reward->CurrencyType == CurrencyType::UpgradePoints ? reward->Amount : -1;
    }

    PassiveIncomeStorageScreen* Open() {
        IPassiveIncomeScreen* opened = ui->TryOpen<IPassiveIncomeScreen>();
        auto* screen = dynamic_cast<PassiveIncomeStorageScreen*>(opened);
        // The steps let the opening settle before a test looks at the screen. The result is null
        // when nothing opened or another type did, so callers assert on it first.
        Step(2);
        return screen;
    }
    int64_t Points() const { return currencies.GetAmount(CurrencyType::UpgradePoints); }
    bool IsOpen() { return ui->IsOpen<IPassiveIncomeScreen>(); }

    kit::Disposable willSend;
    kit::Disposable sent;
    std::vector<int32_t> announced;
    std::vector<int32_t> flown;
};

TEST(PassiveIncomeStorageScreen, OpeningShowsTheStorageAndTheMultiplier) {
    StorageRig rig;
    PassiveIncomeStorageScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_valueLabel->text(), "x123");
    EXPECT_EQ(screen->_multiplyLabel->text(), "Multiply x2");
    EXPECT_TRUE(screen->_collectButton->interactable());
    EXPECT_TRUE(screen->_multiplyButton->IsEnabled());
    // 495 plus one tick of 10 would be 505, so the expected "x500" also proves that the cap holds.
    rig.storage.SetStorageValue(495.0f);
    rig.Minutes(2);
    rig.passive.ForceStorageUpdate(true);
    EXPECT_EQ(screen->_valueLabel->text(), "x500") << "every storage update refreshes it";
}

TEST(PassiveIncomeStorageScreen, CollectingAddsTheStorageOnceAndClosesAfterTheCoins) {
    StorageRig rig;
    PassiveIncomeStorageScreen* screen = rig.Open();
    ASSERT_NE(screen, nullptr);
    screen->_collectButton->onClick.Invoke();
    // The second press comes before any step, while the popup is still open. It must neither pay
    // again nor send a second set of coins.
    screen->_collectButton->onClick.Invoke();
    EXPECT_EQ(rig.Points(), 123) << "rounded down, once";
    EXPECT_EQ(rig.storage.StorageValue(), 0.0f);
    // The coins carry the screen's fixed DooberAmount, not the 123 points collected, so the flight
    // is independent of the balance.
    EXPECT_EQ(rig.announced, std::vector<int32_t>{PassiveIncomeStorageScreen::DooberAmount});
    EXPECT_EQ(rig.flown, std::vector<int32_t>{PassiveIncomeStorageScreen::DooberAmount});
    EXPECT_TRUE(screen->_successEffect->activeSelf());
    // Together the two steps place the closing between 1.4 and 1.6 seconds after the press.
    rig.StepSeconds(1.4f);
    EXPECT_TRUE(rig.IsOpen()) << "the popup stays while the coins fly";
    rig.StepSeconds(0.2f);
    EXPECT_FALSE(rig.IsOpen());
}

TEST(PassiveIncomeStorageScreen, TheVideoMultipliesOnlyWhenGranted) {
    struct Case {
        bool granted;
        int64_t points;
        bool closes;
    };
    // A granted video pays 247, since 123.9 times 2 is 247.8 and the fraction is dropped at the
    // end; rounding first would give 246. A failed one pays nothing and leaves the popup open.
    for (const Case& c : {Case{true, 247, true}, Case{false, 0, false}}) {
        SCOPED_TRACE(c.granted ? "granted" : "failed");
        StorageRig rig;
        PassiveIncomeStorageScreen* screen = rig.Open();
        ASSERT_NE(screen, nullptr);
        Core::UI::AdsButton& video = *screen->_multiplyButton;
        video.OnClick();
        EXPECT_FALSE(screen->_collectButton->interactable()) << "the buttons are off while the video runs";
        EXPECT_FALSE(video.IsEnabled());
        // The test plays the part of the ad service: OnClick starts the wait and this call ends it
        // with the row's outcome.
        video.ReportResult(c.granted);
        rig.Step(2);
        EXPECT_EQ(rig.Points(), c.points);
        EXPECT_FALSE(screen->_collectButton->interactable());
        rig.StepSeconds(2.0f);
        EXPECT_EQ(rig.IsOpen(), !c.closes);
        if (!c.closes) {
            rig.ui->TryClose<IPassiveIncomeScreen>();
            rig.Step(2);
            rig.Open();
            // The pointer from the first opening is read again here, so this also relies on the
            // screen object being kept and reused after a close.
            EXPECT_TRUE(screen->_collectButton->interactable()) << "a new opening enables them again";
        }
    }
}

// The gauge with every optional part, on an inactive object so the rig's
// services are in place when it wakes.
struct Gauge {
    // Pass false for wake to get a gauge that has not run Awake yet, for a test that wants to
    // change it first.
    explicit Gauge(StorageRig& rig, bool wake = true) {
        root = engine::GameObject::Create("PassiveIncomeStorageWidget");
        root->SetActive(false);
        widget = root->AddComponent<PassiveIncomeStorageWidget>();
        content = engine::GameObject::Create("_content");
        content->transform()->SetParent(root->transform(), false);
        widget->_content = content;
        auto child = [this](const char* name) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(content->transform(), false);
            return object;
        };
        widget->_valuesLabel = child("_valuesLabel")->AddComponent<engine::Text>();
        widget->maxValueLabel = child("maxValueLabel")->AddComponent<engine::Text>();
        widget->_fillBar = child("_fillBar")->AddComponent<engine::Image>();
        widget->_collectButton = child("_collectButton")->AddComponent<engine::Button>();
        widget->_collectLabel = child("_collectLabel")->AddComponent<engine::CanvasGroup>();
        widget->_capBadge = child("_capBadge");
        widget->_claimReadyEffect = child("_claimReadyEffect");
        widget->_barContainer = child("_barContainer");
        // Stands outside the gauge's own hierarchy, so its active flag changes only through the
        // widget's explicit call.
        widget->hideIfShown = engine::GameObject::Create("hideIfShown");
        // One second instead of the default five keeps the stepped tests short; the test of the
        // hidden gauge counts on this figure.
        widget->updateWidgetTickRate = 1.0f;
        // Has to come before the root is activated, because Awake looks in the meta scene's
        // container when no services were given.
        widget->Use(&rig.passive, rig.ui);
        if (wake) {
            root->SetActive(true);
            rig.Step();
        }
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* content = nullptr;
    PassiveIncomeStorageWidget* widget = nullptr;
};

TEST(PassiveIncomeStorageWidget, ShowsTheStorageAgainstTheCap) {
    StorageRig rig;
    rig.storage.SetStorageValue(0.0f);
    Gauge gauge(rig);
    PassiveIncomeStorageWidget& w = *gauge.widget;
    struct Row {
        int32_t value;
        const char* label;
        float fill;
        bool collectable;
        float labelAlpha;
        bool full;
    };
    const Row rows[] = {
        {0, "0/500", 0.0f, false, PassiveIncomeStorageWidget::EmptyLabelAlpha, false},
        {250, "250/500", 0.5f, true, 1.0f, false},
        {500, "500/500", 1.0f, true, 1.0f, true},
        {620, "620/500", 1.0f, true, 1.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // Passing the value straight in bypasses the storage, which is how a row can go past the
        // cap with 620. The cap of 500 still comes from the manager.
        w.Refresh(row.value);
        EXPECT_TRUE(w.IsShown());
        EXPECT_EQ(w._valuesLabel->text(), row.label);
        EXPECT_EQ(w.maxValueLabel->text(), "500");
        EXPECT_FLOAT_EQ(w._fillBar->fillAmount(), row.fill);
        EXPECT_EQ(w._collectButton->interactable(), row.collectable);
        EXPECT_FLOAT_EQ(w._collectLabel->alpha(), row.labelAlpha);
        EXPECT_EQ(w._capBadge->activeSelf(), row.full);
        EXPECT_EQ(w._claimReadyEffect->activeSelf(), row.full);
        EXPECT_EQ(w._barContainer->activeSelf(), !row.full) << "the bar hides on completion";
        EXPECT_FALSE(w.hideIfShown->activeSelf());
    }
    w.hideBarOnCompletion = false;
    w.Refresh(500);
    EXPECT_TRUE(w._barContainer->activeSelf());

    w.useNumbersShortForm = true;
    w._showOnlyCapValueIfReached = true;
    // ValuesText depends on its arguments and the two format flags, so it can be checked with a
    // cap that the rig does not have.
    EXPECT_EQ(w.ValuesText(12000, 12000), "12K");
    EXPECT_EQ(w.ValuesText(1500, 12000), "1.5K/12K");
}

TEST(PassiveIncomeStorageWidget, HideRules) {
    struct Case {
        const char* what;
        int32_t activePort; // 0: no port completed, so no cap
        bool hideIfNoStorage;
        int32_t value;
        bool shown;
    };
    const Case cases[] = {
        {"no completed port, no cap", 0, false, 40, false},
        {"an empty storage shows by default", 1, false, 0, true},
        {"an empty storage hides when asked", 1, true, 0, false},
        {"a whole point shows again", 1, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StorageRig rig;
        rig.portData.ActiveDioramaIndex = c.activePort;
        // The ports object works on copies of the saved indexes, so the row's port counts only
        // after a reload.
        rig.ports.LoadData();
        rig.PassiveConfig().HideIfNoStorage = c.hideIfNoStorage;
        Gauge gauge(rig);
        // The first row passes 40 and still expects a hidden gauge: a missing cap outweighs any
        // stored amount.
        gauge.widget->Refresh(c.value);
        EXPECT_EQ(gauge.widget->IsShown(), c.shown);
        EXPECT_TRUE(gauge.root->activeSelf()) << "the component stays on to keep asking";
    }
}

TEST(PassiveIncomeStorageWidget, KeepsAskingWhileHiddenAndShowsTheFirstWholePoint) {
    StorageRig rig;
    rig.PassiveConfig().HideIfNoStorage = true;
    rig.storage.SetStorageValue(0.0f);
    Gauge gauge(rig);
    EXPECT_FALSE(gauge.widget->IsShown()) << "started on an empty storage";
    rig.Minutes(2); // one tick: 10 points
    // The first refresh set the timer to zero even though it hid the gauge. Half a second is short
    // of the one-second rate, and the next 0.6 brings it to about 1.1 and triggers the request.
    rig.StepSeconds(0.5f);
    EXPECT_FALSE(gauge.widget->IsShown()) << "not yet asked";
    rig.StepSeconds(0.6f);
    EXPECT_TRUE(gauge.widget->IsShown());
    EXPECT_EQ(gauge.widget->_valuesLabel->text(), "10/500");
}

TEST(PassiveIncomeStorageWidget, OpensTheCollectPopupAndIsOffForGoodWhenTheFeatureIs) {
    {
        StorageRig rig;
        Gauge gauge(rig);
        gauge.widget->_collectButton->onClick.Invoke();
        rig.Step(2);
        EXPECT_TRUE(rig.IsOpen());
    }
    StorageRig rig;
    rig.PassiveConfig().IsEnabled = false;
    // The capture must exist before the gauge, since the message is logged once, while the widget
    // wakes.
    kit::LogCapture log;
    Gauge gauge(rig);
    EXPECT_TRUE(log.Contains("PASSIVE disable"));
    EXPECT_TRUE(gauge.widget->IsDisabledForGood());
    EXPECT_FALSE(gauge.widget->IsShown());
    // A direct call with a positive amount must change nothing once the widget is off.
    gauge.widget->Refresh(100);
    EXPECT_FALSE(gauge.widget->IsShown());
}

} // namespace
} // namespace Game::Meta::PassiveIncomeStorage_test
