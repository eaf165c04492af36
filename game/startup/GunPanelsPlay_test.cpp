/*
 * Plays a mission once per gun panel layout, taps the on-screen buttons by their UI path, and
 * checks the selected gun and ammunition, the shots fired and the state of the widgets. A shared
 * base holds the game rig and the helpers, and the fixtures built on it name a layout and a
 * torpedo count. Each test calls Start first, because the panel, the mission bus and the guns are
 * reached through the running mission. Taps then advance the frames, and results are read back
 * from the gun system, the rig's journal and the panel's own components. Subscriptions capture the
 * fixture, so they are dropped in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/ICoreAmmoPurchaseScreen.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/weapons/AmmoVisualsHandler.h"
#include "game/battle/hud/weapons/AmmunitionPanel.h"
#include "game/battle/hud/weapons/GunFirePanel.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/battle/hud/weapons/HintBox.h"
#include "game/battle/hud/weapons/LegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticLegacyGunPanel.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantOne.h"
#include "game/battle/hud/weapons/OneWayAmmoSwitchHandler.h"
#include "game/battle/hud/weapons/MinimalisticSeparateVariantTwo.h"
#include "game/battle/hud/weapons/SelectionIndexVisualsHandler.h"
#include "game/battle/hud/weapons/SelectionToggleHandler.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchCombinedGunPanel.h"
#include "game/battle/hud/weapons/WeaponPanel.h"
#include "game/battle/hud/weapons/WeaponVisualsHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ammopurchase/CoreAmmoPurchaseConfiguration.h"
#include "game/data/config/sections/ui/BattleUiConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/menus/common/ButtonBase.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"
#include "game/startup/testing/MissionPlayRig.h"

namespace Game::GunPanelsPlay_test {
namespace {

using testing::MissionPlayRig;

// The shipped test level: one tanker broadside ahead of the start heading.
const LevelIdentifier TestLevel(900, LevelType::Regular);

// A new player's game on the test level with the gun panel the
// configuration names, what the player owns set before Play; the launcher
// is turned away from the tanker so that shots miss.
struct PanelPlay {
    // The torpedo count goes straight to the rig, while the panel type is just stored until Start
    // hands it to the game. The default of three lets a test fire twice and still have one left.
    explicit PanelPlay(const char* panelType, int32_t torpedoes = 3) : rig(TestLevel, torpedoes), type(panelType) {}

    // `owned` sets up the player's guns and ammunition before Play.
    bool Start(const std::function<void(Data::DataManager&)>& owned = {}) {
        // The title comes first because the project's data is looked up right after it. Every
        // stage that fails returns false, so the caller's assertion can print the rig's problems.
        if (!rig.StepUntilTitle()) {
            return false;
        }
        auto* data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
        if (!data) {
            return false;
        }
        // The default argument is an empty std::function, and calling one throws, hence the check.
        if (owned) {
            owned(*data);
        }
        // The layout is chosen before Play is pressed, so it is in place when the mission starts.
        // Just the panel type is set here; the other fields keep their defaults.
        Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration configuration;
        configuration.GunPanelType = type;
        rig.engine.Service<Core::UI::GunPanelChoice>().Use(configuration);
        if (!rig.PressPlayAndStepUntilOngoing()) {
            return false;
        }
        // The subscription comes after these frames, so requests made while the mission starts are
        // not counted. Tests that compare gunRequests with a number rely on that.
        rig.Step(2);
        if (kit::SignalBus* bus = rig.MissionBus()) {
            // The handler takes no argument, so requests in either direction count alike.
            listening.Add(bus->Subscribe<Weapons::GunSwitchRequestSignal>([this] { ++gunRequests; }));
        }
        return rig.AimAt(40.0f);
    }

    // Returns null both when no such screen exists and when it exists but is not open, so a
    // non-null result means the panel is up.
    template <class TInterface> TInterface* Open() {
        TInterface* screen = nullptr;
        return rig.Ui()->TryGetScreen(screen) && rig.Ui()->template IsOpen<TInterface>() ? screen : nullptr;
    }
    // Looks the panel up again on each call, and gives null while no fire panel is open.
    Menus::ButtonBase* Fire() {
        Core::UI::IGunFirePanel* panel = Open<Core::UI::IGunFirePanel>();
        return panel ? &panel->FireButton() : nullptr;
    }
    static std::string PathOf(const engine::Component* element) {
        return engine::UiAutomation::PathOf(element->gameObject());
    }
    // A tap of the button, and the frames until it has come through.
    bool Tap(engine::Button* button) {
        // The null test must come before PathOf, which dereferences the button. It also lets a
        // caller pass the result of Fire() unchecked: a missing panel then reads as a failed tap,
        // and no frames are stepped.
        if (!button || !engine::UiAutomation::Tap(PathOf(button))) {
            return false;
        }
        rig.Step(3);
        return true;
    }
    // Joins gun and ammunition as in "TorpedoLauncher:BasicTorpedo", read from the gun system and
    // not from the panel's labels. Either half reads "none" when nothing is current.
    std::string Current() {
        Weapons::IGunController* gun = rig.Guns()->Current();
        const Weapons::AmmoBlueprint* ammo = rig.Ammunition()->Current();
        return (gun ? gun->ControlledGun()->Identifier() : "none") + ":" + (ammo ? ammo->Identifier() : "none");
    }
    // Counts the matching entries in the journal, so the result is a running total: a test expects
    // 1 after the first shot and 2 after the second.
    long Shots() const {
        const std::vector<std::string> journal = rig.Journal();
        return std::count(journal.begin(), journal.end(), "PlayerFired");
    }
    // A type long owned: its lessons are behind the player, so none pauses the level.
    static void Own(Data::DataManager& data, const std::string& ammo, int32_t rounds) {
        Data::PlayerAmmoInventoryData* inventory = data.Find<Data::PlayerAmmoInventoryData>();
        inventory->SetUnlocked(ammo);
        inventory->SetInventoryFor(ammo, rounds, Pellan::PellanKeltaIntegration::AnalyticsPlacement());
        // The state is a local copy, so the two flags take effect when it is written back under
        // the same type. Reading it first keeps its other fields as they were.
        auto* taught = data.Find<Core::Tutorial::Ammo::AmmoTutorialData>();
        Core::Tutorial::Ammo::AmmoTutorialState state = taught->GetTutorialState(ammo);
        state.Introduced = true;
        state.TutorialShown = true;
        taught->SetTutorialState(ammo, state);
    }
    // Has the signature Start expects, so it can be passed directly as the setup. No rounds are
    // given for this gun, yet the walks below still find it with its shell loaded.
    static void DeckGun(Data::DataManager& data) { data.Find<Data::GunProgressData>()->SetUnlocked("BraunM2"); }
    // The shipped settings sell nothing in a mission.
    void SellInMission(bool sells) {
        // The configuration is looked up at project scope, so this can run from the setup callback
        // while the title is still up and no mission exists.
        auto* config = MissionPlayRig::Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(
            Core::SceneContextType::Project);
        config->Get<Pellan::PellanKeltaIntegration::Load::CoreAmmoPurchaseConfiguration>().AmmoPurchaseEnabled = sells;
    }

    // Declared first and so destroyed last: the subscriptions, declared at the end, go before the
    // rig whose bus they listen to.
    MissionPlayRig rig;
    std::string type;
    int gunRequests = 0;
    kit::CompositeDisposable listening;
};

// The gtest base is added here and not in PanelPlay, so that parameterised fixtures can share the
// helpers and bring their own base.
struct TwoWayPanelPlay : PanelPlay, ::testing::Test {
    explicit TwoWayPanelPlay(int32_t torpedoes = 3) : PanelPlay("TwoWaySwitch", torpedoes) {}
    // Runs before the fixture is destroyed, so no handler is left holding a pointer to a counter
    // that is gone.
    void TearDown() override { listening.Clear(); }
    // Null when no fire panel is open or when another layout is up; the cast passes a null
    // straight through.
    Core::UI::TwoWayAmmoSwitchCombinedGunPanel* Panel() {
        return dynamic_cast<Core::UI::TwoWayAmmoSwitchCombinedGunPanel*>(Open<Core::UI::IGunFirePanel>());
    }
    // The order of the panel's buttons matters here: index 0 steps forward and index 1 steps back.
    // Both helpers need the two-way panel to be open.
    engine::Button* Next() { return Panel()->AmmoSwitchButtons().at(0); }
    engine::Button* Previous() { return Panel()->AmmoSwitchButtons().at(1); }
    // Takes a member function and not a button, so the button is looked up afresh for each click.
    // A failed tap is reported but still records an entry, so the result has exactly as many
    // entries as clicks and callers may index it.
    std::vector<std::string> Walk(engine::Button* (TwoWayPanelPlay::*button)(), int clicks) {
        std::vector<std::string> seen;
        for (int i = 0; i < clicks; ++i) {
            EXPECT_TRUE(Tap((this->*button)())) << "click " << i;
            seen.push_back(Current());
        }
        return seen;
    }
};

TEST_F(TwoWayPanelPlay, TheFireButtonHoldsTheTriggerCountsDownAndFiresAgainWhileHeld) {
    ASSERT_TRUE(Start()) << rig.Problems();
    ASSERT_NE(Panel(), nullptr) << "the default panel";
    Menus::ButtonBase* fire = Fire();
    ASSERT_TRUE(fire->interactable());
    engine::Text* label = Panel()->fireButtonInteractionsHandler->fireButtonTmp.Get();
    EXPECT_EQ(label->text(), "FIRE") << "the idle label shows the fire text";
    const std::string path = PathOf(fire);
    // The press has no matching release until near the end of the test, so the finger stays down
    // through both shots. The path is kept because the release needs the same one.
    ASSERT_TRUE(engine::UiAutomation::Press(path)) << engine::UiAutomation::Check(path).reason;
    ASSERT_TRUE(rig.StepUntil([this] { return Shots() == 1; }, 30)) << rig.Problems();
    EXPECT_FALSE(fire->interactable());
    rig.StepSeconds(0.5);
    // The whole label must match, so "1.48" passes while "FIRE" does not. Between 1.00 and 1.99
    // left after half a second puts the cooldown at roughly 1.5 to 2.5 seconds.
    EXPECT_TRUE(std::regex_match(label->text(), std::regex("1\\.[0-9][0-9]"))) << label->text();
    // Nothing is pressed again here, so the second shot can come only from the trigger still being
    // held.
    ASSERT_TRUE(rig.StepUntil([this] { return Shots() == 2; }, 60 * 5)) << "held through the cooldown";
    // The panel taken down with the finger still on it lets go.
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(true));
    // No frame is stepped after the signal, so the trigger has to be let go while the signal is
    // being handled.
    EXPECT_FALSE(rig.Guns()->Current()->ControlledGun()->IsTriggerPulled());
    EXPECT_FALSE(fire->interactable()) << "switched off, the button is off";
    // Longer than the cooldown, so a trigger still held would have fired the third torpedo by now.
    rig.StepSeconds(4.0);
    EXPECT_EQ(Shots(), 2);
    // The finger is lifted while the button is off, so the panel comes back with nothing pressing
    // it.
    engine::UiAutomation::Release(path);
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(false));
    rig.Step(2);
    EXPECT_TRUE(Fire()->interactable()) << "one torpedo left";
    EXPECT_EQ(label->text(), "FIRE");
}

TEST_F(TwoWayPanelPlay, TheSwitchesWalkThroughEachGunsAmmunitionAndOnToTheOtherGunBothWays) {
    ASSERT_TRUE(Start([](Data::DataManager& data) {
        Own(data, "HeavyTorpedo", 5);
        DeckGun(data);
    })) << rig.Problems();
    ASSERT_EQ(Current(), "TorpedoLauncher:BasicTorpedo");
    ASSERT_TRUE(Next()->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Previous()->gameObject()->activeInHierarchy());
    // Six clicks are two rounds of three stops. From the basic torpedo the first goes to the heavy
    // one, the second leaves the launcher for the deck gun, and the third returns to the launcher
    // at its basic type, although it was left on the heavy one.
    EXPECT_EQ(Walk(&TwoWayPanelPlay::Next, 6),
              (std::vector<std::string>{"TorpedoLauncher:HeavyTorpedo", "BraunM2:7.62x51mmShell",
                                        "TorpedoLauncher:BasicTorpedo", "TorpedoLauncher:HeavyTorpedo",
                                        "BraunM2:7.62x51mmShell", "TorpedoLauncher:BasicTorpedo"}))
        << "the launcher arrives on its last type and is wrapped to its first";
    // Starts on the basic torpedo, where the six forward clicks ended. Going back from a gun's
    // first type leads to the other gun, and the launcher is then entered at its last type.
    EXPECT_EQ(Walk(&TwoWayPanelPlay::Previous, 4),
              (std::vector<std::string>{"BraunM2:7.62x51mmShell", "TorpedoLauncher:HeavyTorpedo",
                                        "TorpedoLauncher:BasicTorpedo", "BraunM2:7.62x51mmShell"}));
}

// The launcher has three types: the basic one and the two added here. The order of the added two
// is left open; the test asks that the third click returns to the start and the fourth repeats the
// first.
TEST_F(TwoWayPanelPlay, WithOneGunTheNextButtonCyclesItsAmmunition) {
    ASSERT_TRUE(Start([](Data::DataManager& data) {
        Own(data, "HeavyTorpedo", 5);
        Own(data, "HomingTorpedo", 5);
    })) << rig.Problems();
    const std::string first = Current();
    const std::vector<std::string> walk = Walk(&TwoWayPanelPlay::Next, 4);
    EXPECT_EQ(walk[2], first) << "three types, round again";
    EXPECT_EQ(walk[3], walk[0]);
    EXPECT_NE(walk[0], first);
    EXPECT_NE(walk[1], walk[0]);
    for (const std::string& seen : walk) {
        // A search that may match only at position 0 is a prefix test: the gun must stay the
        // launcher throughout.
        EXPECT_EQ(seen.rfind("TorpedoLauncher:", 0), 0u) << seen;
    }
    EXPECT_GE(gunRequests, 1) << "at the gun's end it asks for the next gun, which one gun ignores";
}

TEST_F(TwoWayPanelPlay, TheSwitchesShowWhileSwitchingMakesSenseAndDivingDecidesAgain) {
    // The launcher loads the basic torpedo only; the deck gun works above water.
    ASSERT_TRUE(Start(&PanelPlay::DeckGun)) << rig.Problems();
    // Looks at each button's own active flag and ignores its parents, because that flag is what
    // the switch logic sets.
    auto shown = [this] { return Next()->gameObject()->activeSelf() && Previous()->gameObject()->activeSelf(); };
    EXPECT_TRUE(shown()) << "two guns";
    // The signal stands in for an actual dive. The checks follow without a frame between, so the
    // gun count and the buttons must be updated while it is handled.
    rig.MissionBus()->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{LevelEnvironmentType::Underwater});
    EXPECT_EQ(rig.Guns()->ActiveGunCount(), 1);
    EXPECT_FALSE(Next()->gameObject()->activeSelf()) << "under water one gun of one type is left";
    EXPECT_FALSE(Previous()->gameObject()->activeSelf());
    rig.MissionBus()->Fire(Weapons::PlayerVehicleEnvironmentTypeChangedSignal{LevelEnvironmentType::Regular});
    EXPECT_TRUE(shown()) << "surfaced";
}

TEST_F(TwoWayPanelPlay, OneGunOfOneTypeHidesTheSwitchesOnlyWhenTheyAreToldTo) {
    ASSERT_TRUE(Start()) << rig.Problems();
    EXPECT_FALSE(Next()->gameObject()->activeSelf()) << "this layout hides them";
    EXPECT_FALSE(Previous()->gameObject()->activeSelf());
    // Inactive children are included because the buttons have just been found hidden. Each one is
    // switched back on by hand, so the check at the end can tell "left alone" from "hidden again".
    for (Core::UI::OneWayAmmoSwitchHandler* handler :
         Panel()->GetComponentsInChildren<Core::UI::OneWayAmmoSwitchHandler>(true)) {
        handler->shouldDisableButton = false;
        handler->AmmunitionChangeButton->gameObject()->SetActive(true);
    }
    // Taking the panel down and bringing it back makes it decide about its buttons once more.
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(true));
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(false));
    EXPECT_TRUE(Next()->gameObject()->activeSelf()) << "left as it was";
}

TEST_F(TwoWayPanelPlay, TheGunSwitchHintShowsOnceAtTheFirstLevelWithTwoGunsUntilTheFirstSwitch) {
    ASSERT_TRUE(Start(&PanelPlay::DeckGun)) << rig.Problems();
    Core::UI::HintBox* hint = Panel()->GetComponentInChildren<Core::UI::WeaponVisualsHandler>(true)->hintBox.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(hint->hintTmp->text(), "Tap to switch guns.");
    // The mark is stored as soon as the hint is shown, before any switch has been made.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Core::UI::WeaponVisualsHandler::IntroducedKey), 1);
    // The request alone takes the hint away; no button is tapped here.
    rig.MissionBus()->Fire(Weapons::GunSwitchRequestSignal(true));
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "gone at the first switch";
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(true));
    rig.MissionBus()->Fire(CoreSignals::ToggleCinematicUISignal(false));
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "and never again";
}

// With a single torpedo, one shot empties the type, which the purchase button depends on.
struct TwoWayLastTorpedo : TwoWayPanelPlay {
    TwoWayLastTorpedo() : TwoWayPanelPlay(1) {}
};

TEST_F(TwoWayLastTorpedo, AnEmptyTorpedoTypeOffersThePurchaseAndARefillTakesItAway) {
    ASSERT_TRUE(Start([this](Data::DataManager&) { SellInMission(true); })) << rig.Problems();
    engine::Button* purchase = Panel()->fireButtonInteractionsHandler->ammoPurchaseButton.Get();
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(purchase->gameObject()->activeSelf()) << "hidden while the button fires";
    ASSERT_TRUE(Tap(Fire()));
    ASSERT_EQ(Shots(), 1);
    EXPECT_FALSE(purchase->gameObject()->activeSelf()) << "hidden while the cooldown counts down";
    // Outlasts the cooldown, so what keeps the fire button off from here on is the empty
    // inventory.
    rig.StepSeconds(2.5);
    EXPECT_FALSE(Fire()->interactable());
    EXPECT_TRUE(purchase->gameObject()->activeSelf()) << "none left and the mission sells them";
    auto* data = MissionPlayRig::Find<Data::DataManager>(Core::SceneContextType::Project);
    // Adds rounds through the player's data and not through the purchase screen. The checks follow
    // with no frame stepped, so the panel has to react to the inventory change itself.
    data->Find<Data::PlayerAmmoInventoryData>()->AddToInventory(
        "BasicTorpedo", 2, Pellan::PellanKeltaIntegration::AnalyticsPlacement(Pellan::PellanKeltaIntegration::Placement::rv));
    EXPECT_TRUE(Fire()->interactable());
    EXPECT_FALSE(purchase->gameObject()->activeSelf());
}

// Derives from PanelPlay and not from TwoWayPanelPlay, because TestWithParam already contains a
// gtest Test and a second one would make the base ambiguous.
struct PurchasePlay : PanelPlay, ::testing::TestWithParam<bool> {
    PurchasePlay() : PanelPlay("TwoWaySwitch", 1) {}
    void TearDown() override { listening.Clear(); }
};

TEST_P(PurchasePlay, ThePurchaseButtonOpensTheInMissionPurchaseAndStaysHiddenWhenNothingIsForSale) {
    const bool sells = GetParam();
    ASSERT_TRUE(Start([this, sells](Data::DataManager&) { SellInMission(sells); })) << rig.Problems();
    ASSERT_TRUE(Tap(Fire()));
    rig.StepSeconds(2.5);
    auto* panel = dynamic_cast<Core::UI::TwoWayAmmoSwitchCombinedGunPanel*>(Open<Core::UI::IGunFirePanel>());
    ASSERT_NE(panel, nullptr);
    engine::Button* purchase = panel->fireButtonInteractionsHandler->ammoPurchaseButton.Get();
    // One comparison covers both runs: the button must be visible when the mission sells and
    // hidden when it does not, with the torpedo spent in either case.
    ASSERT_EQ(purchase->gameObject()->activeInHierarchy(), sells);
    if (sells) {
        ASSERT_TRUE(Tap(purchase)) << engine::UiAutomation::Check(PathOf(purchase)).reason;
        rig.Step(5);
        EXPECT_TRUE(rig.Ui()->IsOpen<Core::UI::ICoreAmmoPurchaseScreen>());
    }
}

// Bool() gives false and then true, so the test runs once with nothing for sale and once with a
// sale.
INSTANTIATE_TEST_SUITE_P(InMission, PurchasePlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ForSale" : "NothingForSale"; });

// The minimalistic two-way panel: no fire text, the name without its
// animation and the minimalistic picture.
struct MinimalisticTwoWayPlay : PanelPlay, ::testing::Test {
    MinimalisticTwoWayPlay() : PanelPlay("MinimalisticLegacyTwoWay") {}
    void TearDown() override { listening.Clear(); }
};

TEST_F(MinimalisticTwoWayPlay, TheButtonCarriesNoTextButTheCountdownAndTheNameStandsStill) {
    ASSERT_TRUE(Start()) << rig.Problems();
    auto* panel = dynamic_cast<Core::UI::MinimalisticLegacyGunPanel*>(Open<Core::UI::IGunFirePanel>());
    ASSERT_NE(panel, nullptr);
    engine::Text* label = panel->fireButtonInteractionsHandler->fireButtonTmp.Get();
    EXPECT_EQ(label->text(), "");
    auto* visuals = panel->GetComponentInChildren<Core::UI::AmmoVisualsHandler>(true);
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->ammoImage->spriteName(), "BasicTorpedo_BattleMinimal");
    EXPECT_EQ(visuals->ammoNameTmp->text(), "Basic");
    // Read without waiting any longer after Start; a name still fading in would have a lower
    // alpha.
    EXPECT_FLOAT_EQ(visuals->ammoNameTmp->color().a, 1.0f) << "shown as it is, not faded in";
    ASSERT_TRUE(Tap(Fire()));
    rig.StepSeconds(0.5);
    EXPECT_TRUE(std::regex_match(label->text(), std::regex("1\\.[0-9][0-9]"))) << label->text();
    // Half a second plus two outlasts the cooldown, and the label must go back to empty instead of
    // showing a fire text.
    rig.StepSeconds(2.0);
    EXPECT_EQ(label->text(), "") << "the countdown over";
    EXPECT_TRUE(Fire()->interactable());
}

// The original panel: one one-way button for the ammunition and the guns.
struct LegacyPanelPlay : PanelPlay, ::testing::Test {
    LegacyPanelPlay() : PanelPlay("Legacy") {}
    void TearDown() override { listening.Clear(); }
};

TEST_F(LegacyPanelPlay, ItsOneButtonWalksBothGunsAndItsFireButtonFires) {
    ASSERT_TRUE(Start([](Data::DataManager& data) {
        Own(data, "HeavyTorpedo", 5);
        DeckGun(data);
    })) << rig.Problems();
    auto* panel = dynamic_cast<Core::UI::LegacyGunPanel*>(Open<Core::UI::IGunFirePanel>());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->AmmoSwitchButtons().size(), 1u);
    EXPECT_EQ(panel->AmmoSwitchButtons().front(), panel->GunSwitchButton()) << "the one button is both";
    std::vector<std::string> walk;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Tap(panel->GunSwitchButton())) << i;
        walk.push_back(Current());
    }
    // The same round of three stops as the two-way panel's forward walk, reached with one button.
    // The fourth click ends on the launcher with the heavy torpedo, so that is what the shot below
    // fires.
    EXPECT_EQ(walk, (std::vector<std::string>{"TorpedoLauncher:HeavyTorpedo", "BraunM2:7.62x51mmShell",
                                              "TorpedoLauncher:BasicTorpedo", "TorpedoLauncher:HeavyTorpedo"}));
    EXPECT_EQ(panel->fireButtonInteractionsHandler->fireButtonTmp->text(), "FIRE");
    rig.StepSeconds(2.5); // the launcher's reload after the switches
    ASSERT_TRUE(Tap(Fire())) << engine::UiAutomation::Check(PathOf(Fire())).reason;
    EXPECT_EQ(Shots(), 1);
}

// The three separate panels: fire, ammunition and guns.
struct SeparatePanelsPlay : PanelPlay, ::testing::Test {
    SeparatePanelsPlay() : PanelPlay("SeparateButtonSwitch") {}
    void TearDown() override { listening.Clear(); }
};

TEST_F(SeparatePanelsPlay, TheFirePanelFiresAndTheOtherTwoSwitch) {
    ASSERT_TRUE(Start([](Data::DataManager& data) {
        Own(data, "HeavyTorpedo", 5);
        DeckGun(data);
    })) << rig.Problems();
    auto* firePanel = dynamic_cast<Core::UI::GunFirePanel*>(Open<Core::UI::IGunFirePanel>());
    auto* ammoPanel = dynamic_cast<Core::UI::AmmunitionPanel*>(Open<Core::UI::IAmmunitionPanel>());
    auto* gunPanel = dynamic_cast<Core::UI::WeaponPanel*>(Open<Core::UI::IWeaponPanel>());
    ASSERT_NE(firePanel, nullptr);
    ASSERT_NE(ammoPanel, nullptr) << "the level counts torpedoes";
    ASSERT_NE(gunPanel, nullptr) << "two guns";
    EXPECT_EQ(firePanel->fireButtonTmp->text(), "FIRE");
    ASSERT_TRUE(Tap(Fire()));
    EXPECT_EQ(Shots(), 1);
    EXPECT_FALSE(Fire()->interactable()) << "the torpedo's cooldown";

    ASSERT_TRUE(Tap(ammoPanel->AmmoSwitchButtons().at(0)));
    EXPECT_EQ(Current(), "TorpedoLauncher:HeavyTorpedo");
    // Changing type within the launcher must not send a gun request; the counter has been running
    // since Start.
    EXPECT_EQ(gunRequests, 0) << "the ammunition panel stays on its gun";
    ASSERT_TRUE(Tap(gunPanel->GunSwitchButton()));
    EXPECT_EQ(Current(), "BraunM2:7.62x51mmShell");
    // The deck gun is current now, and with one type there is nothing to switch to.
    EXPECT_FALSE(ammoPanel->AmmoSwitchButtons().at(0)->interactable()) << "the deck gun has one type";
}

// The minimalistic one-way panels: the ammunition's dots, and a gun switch
// of its own with the guns' dots.
struct VariantPlay : PanelPlay, ::testing::TestWithParam<const char*> {
    // GetParam is static and gtest sets the parameter before it builds the fixture, so it can be
    // used here even though PanelPlay is constructed ahead of the TestWithParam base.
    VariantPlay() : PanelPlay(GetParam()) {}
    void TearDown() override { listening.Clear(); }
    // Reads the dots in the order the component keeps them, so {true, false, false} means the
    // first of three is selected. Inactive children are searched too.
    std::vector<bool> Dots() {
        std::vector<bool> marked;
        auto* dots = Open<Core::UI::IGunFirePanel>()->SceneObject()->GetComponentInChildren<Core::UI::SelectionIndexVisualsHandler>(true);
        for (const auto& dot : dots->Dots()) {
            marked.push_back(dot.Get()->IsSelected());
        }
        return marked;
    }
};

TEST_P(VariantPlay, TheDotsFollowTheSelection) {
    ASSERT_TRUE(Start([](Data::DataManager& data) {
        Own(data, "HeavyTorpedo", 5);
        DeckGun(data);
    })) << rig.Problems();
    Core::UI::IAmmunitionPanel* panel = Open<Core::UI::IAmmunitionPanel>();
    ASSERT_NE(panel, nullptr);
    // The two layouts count different things. The first has a dot per ammunition type in the
    // level, two for the launcher and one for the deck gun, so three; the second has a dot per
    // gun, so two.
    if (type == "MinimalisticSeparateVariant1") {
        // The level's ammunition: the launcher's two types and the deck gun's.
        EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false}));
        ASSERT_TRUE(Tap(panel->AmmoSwitchButtons().at(0)));
        EXPECT_EQ(Current(), "TorpedoLauncher:HeavyTorpedo");
        EXPECT_EQ(Dots(), (std::vector<bool>{false, true, false}));
    } else {
        EXPECT_EQ(Dots(), (std::vector<bool>{true, false})) << "two guns";
        auto* variant = dynamic_cast<Core::UI::MinimalisticSeparateVariantTwo*>(panel);
        ASSERT_NE(variant, nullptr);
        // The gun switch is found by its name beneath the panel, so renaming that object in the
        // layout breaks this test.
        engine::GameObject* guns = engine::UiAutomation::Find(PathOf(variant->transform()) + "/WeaponSwitchButton");
        ASSERT_NE(guns, nullptr);
        ASSERT_TRUE(Tap(guns->GetComponent<engine::Button>()));
        EXPECT_EQ(Current(), "BraunM2:7.62x51mmShell");
        EXPECT_EQ(Dots(), (std::vector<bool>{false, true}));
    }
}

INSTANTIATE_TEST_SUITE_P(Minimalistic, VariantPlay,
                         ::testing::Values("MinimalisticSeparateVariant1", "MinimalisticSeparateVariant2"),
                         [](const auto& info) {
                             // The parameter is turned into a std::string so that the text is
                             // compared and not the addresses of two literals. The names must
                             // differ, since gtest requires unique names within a suite.
                             return std::string(info.param) == "MinimalisticSeparateVariant1" ? "One" : "Two";
                         });

} // namespace
} // namespace Game::GunPanelsPlay_test
