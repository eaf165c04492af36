// The legacy armory: its panels by the vehicle shown, buying levels in
// points, maxed types, the video offer, and selection moving the camera, the
// highlight and the selectors' scroll.

#include "game/menus/armory/ArmoryScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/IArmoryBoatPreviewPanel.h"
#include "game/menus/armory/ArmoryUpgradePanel.h"
#include "game/menus/armory/GetRewardButton.h"
#include "game/menus/armory/UpgradeButton.h"
#include "game/menus/armory/UpgradeSelector.h"
#include "game/menus/armory/UpgradeStats.h"
#include "game/menus/armory/testing/ArmoryRig.h"
#include "game/menus/common/AdsButton.h"
#include "engine/device/HapticsService.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/common/testing/SpendDesk.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "kit/core/Log.h"

namespace Game::Menus::ArmoryScreen_test {
namespace {

using Core::MetaSignals;
using Testing::ArmoryRig;
using T = Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Finds the selector of one upgrade type within a vehicle's group. The vehicle must be a key of
// the panel's dictionary, as at() offers no fallback; a type the group lacks gives null.
UpgradeSelector* SelectorOf(ArmoryUpgradePanel& panel, const std::string& vehicle, T type) {
    for (UpgradeSelector* selector : panel.upgradeSelectors.at(vehicle)->GetComponentsInChildren<UpgradeSelector>(true)) {
        if (selector->IsUpgradeType(type)) {
            return selector;
        }
    }
    return nullptr;
}

// A press as the event system delivers it, short of the pointer: the crawl
// taps the shipped armory on screen.
// Presses its button during the next frame's update, where taps arrive.
class PressInFrame final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> target;

protected:
    // Runs once a frame and does nothing until a test sets a target. It makes none of the checks
    // that Press makes, so the test must name a button that can be tapped.
    void Update() override {
        if (engine::Button* button = target.Get()) {
            // Cleared before the click, so one target gives one press, and a target set by a click
            // handler is kept for the next frame.
            target = nullptr;
            button->onClick.Invoke();
        }
    }
};

// Clicks at once, outside any frame update, but only a button that is active in the hierarchy and
// interactable. The result tells whether the click was made, so a test can compare it with the
// state it expects.
bool Press(engine::Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) {
        return false;
    }
    button->onClick.Invoke();
    return true;
}

TEST(ArmoryScreen, OpensItsPanelsHidesTheFleetAndSwapsUpgradeAndPreviewPanelsByTheVehicleShown) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Whole lists are recorded rather than the last value, so that a signal sent twice or in the
    // wrong order fails the comparison.
    std::vector<bool> fleetShown;
    std::vector<std::string> swapRequests;
    // The returned handles are held to the end of the test, which keeps both recorders subscribed
    // across each opening and closing.
    kit::Disposable fleet = rig.bus->Subscribe<Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal>(
        [&](const Fleet::FleetSignals::FleetUnitVisibilityUpdateSignal& s) { fleetShown.push_back(s.IsShowing); });
    kit::Disposable swaps = rig.bus->Subscribe<MetaSignals::SwapVehicleRequestSignal>(
        [&](const MetaSignals::SwapVehicleRequestSignal& s) { swapRequests.push_back(s.Identifier); });

    ASSERT_NE(rig.OpenArmory(), nullptr);
    EXPECT_TRUE(rig.ui->IsOpen<IArmoryBoatSelectorPanel>());
    EXPECT_FALSE(rig.ui->IsOpen<Core::IArmoryBoatPreviewPanel>());
    // Exactly one hide, sent by OnOpening.
    EXPECT_EQ(fleetShown, std::vector<bool>{false});
    EXPECT_TRUE(swapRequests.empty()) << "no vehicle asked for: the selected one stays";

    // A locked vehicle is previewed, then the selected one comes back.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Locked", true));
    // The panels get 30 steps to change over before their state is read.
    rig.Step(30);
    EXPECT_TRUE(rig.ui->IsOpen<Core::IArmoryBoatPreviewPanel>());
    EXPECT_FALSE(rig.ui->IsOpen<IArmoryUpgradePanel>());
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Sub", false));
    rig.Step(30);
    EXPECT_TRUE(rig.ui->IsOpen<IArmoryUpgradePanel>());
    EXPECT_FALSE(rig.ui->IsOpen<Core::IArmoryBoatPreviewPanel>());
    // An unlock while previewing shows the upgrades again.
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Locked", true));
    rig.Step(30);
    // The signal is sent without an identifier; the screen goes back to the upgrades on any
    // unlock.
    rig.bus->Fire(Core::VehicleUnlockedSignal{});
    rig.Step(30);
    EXPECT_TRUE(rig.ui->IsOpen<IArmoryUpgradePanel>());
    EXPECT_FALSE(rig.ui->IsOpen<Core::IArmoryBoatPreviewPanel>());

    rig.ui->Close<Core::IArmoryScreen>();
    rig.Step(30);
    EXPECT_FALSE(rig.ui->IsOpen<IArmoryBoatSelectorPanel>());
    EXPECT_FALSE(rig.ui->IsOpen<IArmoryUpgradePanel>());
    // The closing adds exactly one show after the one hide, so the fleet is visible again.
    EXPECT_EQ(fleetShown, (std::vector<bool>{false, true}));

    // Opened on a vehicle (one just given): the model is asked to show it; a
    // later plain opening asks for nothing.
    rig.OpenArmory(std::make_shared<Core::ArmoryScreenProperties>("Locked"));
    // The id travels from the properties into one swap request. The earlier openings and swaps in
    // this test added none, so the list holds this entry alone.
    EXPECT_EQ(swapRequests, std::vector<std::string>{"Locked"});
    rig.ui->Close<Core::IArmoryScreen>();
    rig.Step(30);
    rig.OpenArmory();
    // Still one entry: OnClosing reset the properties, so the second opening has no id to ask for.
    EXPECT_EQ(swapRequests, std::vector<std::string>{"Locked"});
}

// Runs one purchase attempt per row of the table and checks the button before the press, then the
// level, the balance and the signals after it.
TEST(ArmoryScreen, BuyingALevelTakesThePointsOrNothingAndTheButtonShowsWhatIsPossible) {
    struct Case {
        const char* what;
        bool videoForUpgrade;
        // Added to the price to give the balance: 0 is exactly enough, -1 is one point short.
        int64_t pointsOverPrice;
        bool bought;
        bool videoShown;
        bool interactable;
    };
    // The rows lie on the boundary, where a balance equal to the price must buy. The two short
    // rows differ only in the video offer, which decides whether the button stays usable.
    const Case cases[] = {
        {"enough points buy the level", true, 0, true, false, true},
        {"one point short offers the video", true, -1, false, true, true},
        {"one point short without the video offer dims the button", false, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each row, so that every row starts at level 1 with nothing spent.
        ArmoryRig rig({.videoForUpgrade = c.videoForUpgrade});
        ASSERT_TRUE(rig.started);
        const int32_t price = rig.controller.GetUpgradePrice(T::TorpedoDamage);
        // With a price of 0 the short rows would ask for a balance of -1, and the table would no
        // longer describe a real shortage.
        ASSERT_GT(price, 0);
        // Set before the armory opens, so the first display of the button is already based on this
        // balance.
        rig.Points(price + c.pointsOverPrice);
        std::vector<int32_t> newLevels;
        kit::Disposable levels = rig.bus->Subscribe<Core::UpgradeLvlChangedSignal>(
            [&](const Core::UpgradeLvlChangedSignal& s) { newLevels.push_back(s.NewLvl); });
        ArmoryUpgradePanel* panel = rig.OpenArmory();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->SelectedUpgradeType(), T::TorpedoDamage) << "the first row's type is selected";
        UpgradeButton* button = panel->_upgradeButton.Get();
        EXPECT_EQ(button->_priceLabel->text(), UpgradeButton::FormatPrice(price));
        EXPECT_EQ(button->_adsButton->gameObject()->activeSelf(), c.videoShown);
        // The display is counted once on opening where the video is offered, and not at all
        // elsewhere.
        EXPECT_EQ(button->_adsButton->DisplayCount(), c.videoShown ? 1 : 0);
        EXPECT_EQ(button->_button->interactable(), c.interactable);
        // Full opacity when the button can be used, half when it cannot. The video row counts as
        // usable although the points do not suffice.
        EXPECT_FLOAT_EQ(button->_isAvailable->alpha(), c.interactable ? 1.0f : 0.5f);
        const engine::Color priceColor = button->_priceLabel->color();
        // The colour for a shortage goes with the video offer. The dimmed row is short of points
        // too, yet keeps another price colour.
        EXPECT_EQ(priceColor == button->_priceColorNotEnought, c.videoShown);

        // In the dimmed row Press refuses and nothing is clicked. In the video row the click goes
        // through, but the checks below show that it buys no level.
        EXPECT_EQ(Press(button->_button.Get()), c.interactable);
        rig.Step(3);
        EXPECT_EQ(rig.controller.GetUpgradeLevel(T::TorpedoDamage), c.bought ? 2 : 1);
        // The bought row held exactly the price, so 0 is left. In the short rows the balance of
        // price - 1 must be untouched.
        EXPECT_EQ(rig.controller.PointsCountAll(), c.bought ? 0 : price + c.pointsOverPrice);
        // A purchase announces level 2 once; a refused one announces nothing.
        EXPECT_EQ(newLevels, c.bought ? std::vector<int32_t>{2} : std::vector<int32_t>{});
        if (c.bought) {
            // The new level's price, now beyond the balance, is shown at once.
            EXPECT_EQ(button->_priceLabel->text(),
                      UpgradeButton::FormatPrice(rig.controller.GetUpgradePrice(T::TorpedoDamage)));
            // The balance is now 0, so the next level cannot be paid and the video is offered.
            // Only the first row gets here, and it has the video offer on.
            EXPECT_TRUE(button->_adsButton->gameObject()->activeSelf());
        }
        // A refresh of the same type does not count the video's display again.
        const int displays = button->_adsButton->DisplayCount();
        // A currency signal makes the button refresh while the selected type stays the same.
        rig.bus->Fire(Core::CurrencyChangedSignal{});
        EXPECT_EQ(button->_adsButton->DisplayCount(), displays);
    }
}

TEST(ArmoryScreen, WithThePointsResupplyTheCurrencyButtonSellsTheLevelAndShowsWhatItIs) {
    ArmoryRig rig({.resupply = true});
    ASSERT_TRUE(rig.started);
    // The spend answer: the points are taken by the economy, which says yes.
    testing::SpendDesk desk(*rig.project);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    UpgradeButton* button = panel->_upgradeButton.Get();
    Core::UI::PurchaseButtonCurrency* currency = button->_purchaseButton.Get();
    ASSERT_NE(currency, nullptr) << "kept with the resupply flow";
    // The video is not offered in this flow.
    EXPECT_FALSE(button->_adsButton->gameObject()->activeSelf());
    const int32_t price = rig.controller.GetUpgradePrice(T::TorpedoDamage);
    EXPECT_EQ(currency->Price(), price);
    EXPECT_EQ(currency->Currency(), Data::CurrencyType::UpgradePoints);
    UpgradeStat* row = panel->CurrentStatsContainer()->GetStat(T::TorpedoDamage);
    ASSERT_NE(row, nullptr);

    auto& haptics = rig.engine.Service<engine::HapticsService>();
    // Forgets whatever was played while the armory opened, so the single call expected below
    // belongs to the press.
    haptics.ClearCalls();
    ASSERT_TRUE(Press(button->_button.Get()));
    rig.Step(3);
    // One press must lead to exactly one spend request. This is asserted, not just expected,
    // because the next line reads the first element.
    ASSERT_EQ(desk.requests.size(), 1u);
    const auto& request = desk.requests[0];
    EXPECT_EQ(request.Amount, price);
    // The placement carries the name of the upgrade type, which tells the purchases of different
    // types apart.
    EXPECT_EQ(request.Placement.SubPlacement, std::optional<std::string>("TorpedoDamage"));
    // The request holds its offer through a more general type, so the cast also checks that an
    // upgrade variant was sent; any other kind gives null.
    auto offer = std::dynamic_pointer_cast<const Meta::Shop::UpgradeVariantData>(request.OfferVariant);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->UpgradeType, T::TorpedoDamage);
    EXPECT_EQ(offer->Name, row->Title()) << "the stat row's title";
    EXPECT_EQ(rig.controller.GetUpgradeLevel(T::TorpedoDamage), 2) << "the answered spend adds the level";
    ASSERT_EQ(haptics.Calls().size(), 1u);
    EXPECT_EQ(haptics.Calls()[0].preset, engine::HapticPreset::LightImpact);

    // At the top level the currency button is off and the button dimmed.
    rig.controller.UpgradeAddLevel(T::TorpedoDamage, 0, 1);
    // The level was raised directly on the controller, and this signal has the button read it
    // again. The purchase led to level 2 and the added one makes 3, the top.
    rig.bus->Fire(Core::CurrencyChangedSignal{});
    EXPECT_FALSE(currency->Interactable());
    EXPECT_FLOAT_EQ(button->_isAvailable->alpha(), 0.5f);
}

TEST(ArmoryScreen, APlainPurchasePlaysALightHaptic) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Far more than a level costs here, so the press is a plain purchase without any offer.
    rig.Points(100000);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_upgradeButton->_purchaseButton.Get(), nullptr) << "dropped without the resupply flow";
    auto& haptics = rig.engine.Service<engine::HapticsService>();
    haptics.ClearCalls();
    ASSERT_TRUE(Press(panel->_upgradeButton->_button.Get()));
    // Checked without stepping a frame: the haptic has to play within the click itself.
    ASSERT_EQ(haptics.Calls().size(), 1u);
    EXPECT_EQ(haptics.Calls()[0].preset, engine::HapticPreset::LightImpact);
}

// Compares one type before and after it reaches its top level, then selects another type to show
// that the hidden parts come back.
TEST(ArmoryScreen, AMaxedTypeHidesTheBuyAndPointsButtonsAndTheGainAndGreysItsSelector) {
    // The points button belongs to the big-money setting; without it there would be nothing to see
    // disappear.
    ArmoryRig rig({.bigMoney = true});
    ASSERT_TRUE(rig.started);
    rig.Points(100000);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    UpgradeStat* row = panel->CurrentStatsContainer()->GetStat(T::TorpedoSpeed);
    UpgradeSelector* selector = SelectorOf(*panel, "Sub", T::TorpedoSpeed);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(selector, nullptr);

    // Opening selects TorpedoDamage, so the type under test has to be chosen first.
    rig.bus->Fire(MetaSignals::SelectUpgradeSignal(T::TorpedoSpeed));
    EXPECT_TRUE(panel->_upgradeButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->_rvUpgradeButton->gameObject()->activeSelf());
    EXPECT_TRUE(row->_upgradeContainer->gameObject()->activeSelf());
    EXPECT_EQ(row->_upgradeValueLabel->text(), "+5");
    EXPECT_TRUE(selector->_canUpgrade->activeSelf());

    // Two levels take this type to its top. The next assertion confirms it, so a change in the
    // rig's level data shows up there and not as a puzzling failure below.
    rig.controller.UpgradeAddLevel(T::TorpedoSpeed, 0, 2);
    ASSERT_TRUE(rig.controller.IsUpgradeMaxLevel(T::TorpedoSpeed));
    // Selecting the type that is already selected makes the panel draw it again with the new
    // level.
    rig.bus->Fire(MetaSignals::SelectUpgradeSignal(T::TorpedoSpeed));
    EXPECT_FALSE(panel->_upgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_rvUpgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(row->_upgradeContainer->gameObject()->activeSelf());
    // The value itself stays on show at the top level; only the gain beside it goes.
    EXPECT_EQ(row->_mainValueLabel->text(), "50");
    EXPECT_EQ(selector->_buttonText->color(), selector->_inactiveColor);
    EXPECT_FALSE(selector->_canUpgrade->activeSelf());
    // Another type still buys.
    rig.bus->Fire(MetaSignals::SelectUpgradeSignal(T::TorpedoDamage));
    // The buttons follow the selected type, so one maxed type does not take them away from the
    // others.
    EXPECT_TRUE(panel->_upgradeButton->gameObject()->activeSelf());
    EXPECT_EQ(SelectorOf(*panel, "Sub", T::TorpedoDamage)->_buttonText->color(),
              SelectorOf(*panel, "Sub", T::TorpedoDamage)->_activeColor);
}

// The big-points button is a rewarded video: a watched one pays the
// configured amount of points, one not watched pays nothing.
TEST(ArmoryScreen, TheBigPointsButtonPaysItsAmountForAWatchedVideoOnly) {
    // Both outcomes run through the same steps and differ only in the reported result.
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        ArmoryRig rig({.bigMoney = true, .bigMoneyAmount = 2500});
        ASSERT_TRUE(rig.started);
        // A balance other than 0 shows that the reward is added to what is there and does not
        // replace it.
        rig.Points(40);
        ArmoryUpgradePanel* panel = rig.OpenArmory();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->_rvUpgradeButton->gameObject()->activeSelf());
        auto* video = panel->_rvUpgradeButton->GetComponent<Core::UI::AdsButton>();
        ASSERT_NE(video, nullptr);
        ASSERT_TRUE(Press(video->button.Get()));
        rig.Step();
        // Plays the part of the video's end: true for one watched through, false for one broken
        // off.
        video->ReportResult(watched);
        rig.Step();
        // Watched, 40 + 2500 gives 2540; not watched, the 40 stay as they were.
        EXPECT_EQ(rig.currency.GetProperty(Data::CurrencyType::UpgradePoints).Value(), watched ? 2540 : 40);
    }
}

TEST(ArmoryScreen, TappingASelectorMovesTheCameraTheHighlightAndTheScroll) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    // Narrower than the group, so that it scrolls.
    panel->_selectorsScroll->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(400.0f, 160.0f));
    rig.Step();
    // Attached to the panel's own object, so its Update runs with the frames that rig.Step
    // advances.
    auto* presser = panel->gameObject()->AddComponent<PressInFrame>();
    // One counter for each camera signal, so that a turn to the wrong section shows up as well as
    // a missing one.
    int gun = 0, torpedo = 0, reward = 0, back = 0;
    kit::Disposable a = rig.bus->Subscribe<MetaSignals::OpenGunSectionSignal>([&] { ++gun; });
    kit::Disposable b = rig.bus->Subscribe<MetaSignals::OpenTorpedoSectionSignal>([&] { ++torpedo; });
    kit::Disposable c = rig.bus->Subscribe<MetaSignals::OpenRewardSectionSignal>([&] { ++reward; });
    kit::Disposable d = rig.bus->Subscribe<MetaSignals::BackFromUpgradeClickSignal>([&] { ++back; });

    presser->target = SelectorOf(*panel, "Sub", T::PointsRevenue)->_button;
    // The first frame delivers the press; the others give the scroll time to arrive.
    rig.Step(30);
    EXPECT_EQ(panel->SelectedUpgradeType(), T::PointsRevenue);
    EXPECT_EQ(UpgradeSelector::CurrentlySelectedUpgrade(*panel), T::PointsRevenue);
    // Each of the three selectors turns the camera to the reward section.
    EXPECT_EQ(reward, 3);
    // A sum of 0 proves that none of the other three signals was sent, as the counters only go up.
    EXPECT_EQ(gun + torpedo + back, 0);
    for (T type : {T::TorpedoDamage, T::TorpedoSpeed, T::PointsRevenue}) {
        UpgradeSelector* selector = SelectorOf(*panel, "Sub", type);
        // Exactly one of the three selectors may show the highlight and its mask, while the idle
        // mask shows the reverse.
        const bool selected = type == T::PointsRevenue;
        EXPECT_EQ(selector->_selected->activeSelf(), selected);
        EXPECT_EQ(selector->_selectorMask->activeSelf(), selected);
        EXPECT_EQ(selector->_idleMask->activeSelf(), !selected);
    }
    // Third of three selectors: index 2 over 3 - 1 gives 1.
    EXPECT_FLOAT_EQ(panel->_selectorsScroll->horizontalNormalizedPosition(), 1.0f) << "the last of the group";

    presser->target = SelectorOf(*panel, "Sub", T::TorpedoDamage)->_button;
    rig.Step(30);
    EXPECT_EQ(torpedo, 3);
    // Index 0 over 3 - 1 gives 0, back at the start.
    EXPECT_FLOAT_EQ(panel->_selectorsScroll->horizontalNormalizedPosition(), 0.0f) << "the first";

    // A type the group does not offer leaves the scroll where it is.
    rig.bus->Fire(MetaSignals::SelectUpgradeSignal(T::GunDamage));
    rig.Step(30);
    // The camera signals do not depend on a match: all three selectors send the gun section
    // although none of them offers GunDamage.
    EXPECT_EQ(gun, 3);
    EXPECT_FLOAT_EQ(panel->_selectorsScroll->horizontalNormalizedPosition(), 0.0f);
}

// Checks the position formula by itself first, then the same edge case in a live panel.
TEST(ArmoryScreen, TheScrollPositionOfASelectorIsDefinedForEveryGroup) {
    struct Case {
        const char* what;
        int index;
        int count;
        // No value means that the scroll is not to be moved, which differs from 0, a move to the
        // start.
        std::optional<float> position;
    };
    // The position is index / (count - 1), so the middle of three is 1 / 2 = 0.5. A lone selector
    // would divide 0 by 0 and is set to 0 instead. An index equal to the count stands for no
    // match, as in 3 of 3 and 0 of 0.
    const Case cases[] = {
        {"the first of three", 0, 3, 0.0f},  {"the middle of three", 1, 3, 0.5f},
        {"the last of three", 2, 3, 1.0f},   {"a lone selector is at the start", 0, 1, 0.0f},
        {"no match stays put", 3, 3, std::nullopt}, {"an empty group stays put", 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Compared as optionals, so a position of 0 and no position at all do not pass for each
        // other.
        EXPECT_EQ(ArmoryUpgradePanel::ScrollPositionFor(c.index, c.count), c.position) << c.what;
    }
    // A vehicle with a single upgrade type: its scroll stays a number.
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    // Chosen before the opening, so that the panel's very first layout is the one with a single
    // selector.
    rig.vehicles.SelectedVehicleId = "Solo";
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SelectedUpgradeType(), T::GunDamage);
    // NaN would fail the next check too, but this one names the cause.
    EXPECT_FALSE(std::isnan(panel->_selectorsScroll->horizontalNormalizedPosition()));
    EXPECT_FLOAT_EQ(panel->_selectorsScroll->horizontalNormalizedPosition(), 0.0f);
}

TEST(ArmoryScreen, AVehicleMissingFromAPanelDictionaryIsLoggedAndTheRestShown) {
    ArmoryRig rig;
    ASSERT_TRUE(rig.started);
    ArmoryUpgradePanel* panel = rig.OpenArmory();
    ASSERT_NE(panel, nullptr);
    // Taken while "Sub" is shown, to check after the swap that its objects were switched off.
    engine::GameObject* subSelectors = panel->upgradeSelectors.at("Sub").Get();
    UpgradeStats* subStats = panel->upgradeStats.at("Sub").Get();
    // "Solo" has selectors but no rows.
    panel->upgradeStats.erase("Solo");
    // The model's selection is changed along with the signal, so that both name the same vehicle.
    rig.vehicles.SelectedVehicleId = "Solo";
    // Capturing starts after the opening, so only messages caused by the swap are counted.
    kit::LogCapture log;
    rig.bus->Fire(MetaSignals::VehicleSwappedSignal("Solo", false));
    rig.Step(30);
    EXPECT_EQ(log.CountContaining("ArmoryUpgradePanel: no stat rows for the vehicle \"Solo\""), 1u);
    // One error in all: the missing rows are reported once and cause no further errors.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(panel->upgradeSelectors.at("Solo")->activeSelf()) << "its selectors are still shown";
    // The previous vehicle's selectors and rows must go even though the new one has no rows to put
    // in their place.
    EXPECT_FALSE(subSelectors->activeSelf());
    EXPECT_FALSE(subStats->gameObject()->activeSelf());
    // Null and not the rows of "Sub", so nothing can go on writing into the previous vehicle's
    // stats.
    EXPECT_EQ(panel->CurrentStatsContainer(), nullptr);
    // The panel still works for a type chosen by hand.
    rig.bus->Fire(MetaSignals::SelectUpgradeSignal(T::GunDamage));
    // Selecting a type has to cope with having no stat rows at all.
    EXPECT_EQ(panel->SelectedUpgradeType(), T::GunDamage);
    EXPECT_TRUE(SelectorOf(*panel, "Solo", T::GunDamage)->_selected->activeSelf());
}

} // namespace
} // namespace Game::Menus::ArmoryScreen_test
