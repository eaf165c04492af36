/*
 * Runs the controller inside a test mission and checks which panels its signals leave open. Rig
 * builds the screens, binds the controller and names the open panels in one string, which most
 * tests compare. Steps are small functions that fire a signal or move the HUD and then let frames
 * pass, so a sequence of them reads as a scenario. The remaining tests cover the disabled buttons,
 * the choice of screen by configuration text, and the rule for replacing the air strike.
 */
#include "game/battle/hud/weapons/PlayerGunSystemsUIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transient.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IAirstrikePanel.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/IComboPanel.h"
#include "game/battle/hud/types/IGunFirePanel.h"
#include "game/battle/hud/types/IKillCamPanel.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/hud/types/IZoomPanel.h"
#include "game/battle/hud/weapons/AmmunitionPanel.h"
#include "game/battle/hud/weapons/GunFirePanel.h"
#include "game/battle/hud/weapons/GunPanelChoice.h"
#include "game/battle/hud/weapons/GunPanels.h"
#include "game/battle/hud/weapons/LegacyGunPanel.h"
#include "game/battle/hud/weapons/TwoWayAmmoSwitchCombinedGunPanel.h"
#include "game/battle/hud/zoom/MinimalisticZoomPanel.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDeserialized.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::UI::PlayerGunSystemsUIController_test {
namespace {

using Testing::HudScreensRig;
namespace Load = Pellan::PellanKeltaIntegration::Load;

// A bare screen that also implements a panel interface, so the UI manager can open it and find it
// by that interface without the real panel's content. The fakes below add just the members their
// interface demands.
template <class TInterface> class SimplePanel : public Lumarth::UIFramework::UIScreen<>, public TInterface {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
};

// The controller asks of the HUD only whether it is open, so the getters can return null and the
// setters do nothing.
class FakeBattleUi final : public SimplePanel<IBattleUi> {
public:
    void OnHideWhenLoseScreenShowing() override {}
    void ShowSkip(std::function<void()>) override {}
    ::Game::Core::UI::CompassView* CompassView() const override { return nullptr; }
    ::MissionHealthBarView* PlayerHealthBar() const override { return nullptr; }
    engine::GameObject* SkipLevelButtonObject() const override { return nullptr; }
    void SetSkipLevelButtonObject(engine::GameObject*) override {}
    void SetVisibility(bool) override {}
    void SetVisibilityPerObject(bool) override {}
    void SetTargetsCount(int, bool) override {}
};
class FakeComboPanel final : public SimplePanel<IComboPanel> {};
class FakeAirstrikePanel final : public SimplePanel<IAirstrikePanel> {
public:
    // Answers with the component's own transform and object, so a caller gets real scene objects
    // although the panel is a fake.
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
};
class FakeKillCamPanel final : public SimplePanel<IKillCamPanel> {
public:
    std::function<void()>& OnKillCamSkipButtonClicked() override { return *_skip; }

private:
    // The getter hands out a reference, so the function has to live in the panel and not in a
    // local variable.
    engine::Transient<std::function<void()>> _skip;
};

// The shipped boat (a launcher and a machine gun) in a regular level, with
// the real gun and zoom panels, fakes of the HUD and the other panels, and
// the controller as the mission binds it.
struct Rig {
    HudScreensRig screens{[](engine::Engine& engine) {
        // The real gun panel templates come first, then one fake for each remaining interface that
        // the tests open.
        std::vector<Lumarth::UIFramework::ScreenInfo> all = GunPanels::RegisterTemplates(engine);
        all.push_back(HudScreensRig::Template<FakeBattleUi>(engine, "Fake.BattleUi"));
        all.push_back(HudScreensRig::Template<FakeComboPanel>(engine, "Fake.ComboPanel"));
        all.push_back(HudScreensRig::Template<FakeAirstrikePanel>(engine, "Fake.AirstrikePanel"));
        all.push_back(HudScreensRig::Template<FakeKillCamPanel>(engine, "Fake.KillCamPanel"));
        return all;
    }};
    std::vector<std::string> abilityRequests;
    // Holds the subscription that fills abilityRequests. Being declared last, it is destroyed
    // before the vector its handler writes to.
    kit::Disposable listening;

    explicit Rig(Load::GunPanelType type = Load::GunPanelType::SeparateButtonSwitch) {
        Load::BattleUiConfiguration configuration;
        // The choice is made from text, as in a configuration, so the enum is turned back into its
        // name; a type other than SeparateButtonSwitch becomes TwoWaySwitch.
        configuration.GunPanelType = type == Load::GunPanelType::SeparateButtonSwitch ? "SeparateButtonSwitch"
                                                                                      : "TwoWaySwitch";
        screens.hud.rig.engine.Service<GunPanelChoice>().Use(configuration);
        // Stored here and run when the mission container is set up. The signal is declared
        // together with its interface because the controller fires it by AbstractFire and Start
        // listens on the interface.
        screens.hud.rig.missionExtras = [](kit::DiContainer& mission) {
            kit::DeclareSignalWithInterfaces<Player::AbilityActivationRequestSignal,
                                             Player::IAbilityActivationRequestSignal>(mission);
            PlayerGunSystemsUIController::Bind(mission);
        };
    }
    void Start(bool comboActive = true, bool replaceAirstrike = false) {
        // The mission has to exist first: Controller and the bus are both reached through it.
        // UseConfiguration then stands in for the remote settings, and comes before Play so that
        // the level's start already sees them.
        screens.Start();
        Controller().UseConfiguration(comboActive, replaceAirstrike);
        listening = Bus().Subscribe<Player::IAbilityActivationRequestSignal>(
            [this](const Player::IAbilityActivationRequestSignal& signal) {
                // Kept as text, so a failed comparison shows readable names, and a repeated
                // request shows up as a second entry.
                abilityRequests.push_back(signal.AbilityType() == AbilityType::SkipBombPlanes ? "skip bomb" : "other");
            });
    }
    PlayerGunSystemsUIController& Controller() {
        // The binding is single, so each call gives the same controller that listens to the bus.
        return screens.hud.rig.mission->Resolve<PlayerGunSystemsUIController>();
    }
    kit::SignalBus& Bus() { return screens.hud.Bus(); }
    UIManager& Ui() { return *screens.ui; }

    // Which of the controller's panels are open, in its order.
    std::string Open() {
        std::string open;
        auto add = [&open](bool isOpen, const char* name) {
            if (isOpen) {
                // The first name goes in bare and later ones get a space in front, so weapon and
                // fire give "weapon fire" with no space at either end.
                open += open.empty() ? name : std::string(" ") + name;
            }
        };
        add(Ui().IsOpen<IWeaponPanel>(), "weapon");
        add(Ui().IsOpen<IAmmunitionPanel>(), "ammo");
        add(Ui().IsOpen<IGunFirePanel>(), "fire");
        add(Ui().IsOpen<IComboPanel>(), "combo");
        add(Ui().IsOpen<IZoomPanel>(), "zoom");
        add(Ui().IsOpen<IAirstrikePanel>(), "airstrike");
        return open;
    }
};

// One step of a signal sequence.
using Step = std::function<void(Rig&)>;

// Wraps a signal as a step. The frame after it lets the screens and any waiting task react before
// the next step or the final check.
Step Fire(std::function<void(kit::SignalBus&)> fire) {
    return [fire](Rig& rig) {
        fire(rig.Bus());
        rig.screens.Step();
    };
}
const Step Paused = Fire([](kit::SignalBus& bus) { bus.Fire(LevelPauseStateChangedSignal(true)); });
const Step Resumed = Fire([](kit::SignalBus& bus) { bus.Fire(LevelPauseStateChangedSignal(false)); });
const Step GunsOff = Fire([](kit::SignalBus& bus) { bus.Fire(Weapons::PlayerGunSystemsActivationStateChangedSignal{false}); });
const Step GunsOn = Fire([](kit::SignalBus& bus) { bus.Fire(Weapons::PlayerGunSystemsActivationStateChangedSignal{true}); });
const Step CinematicOn = Fire([](kit::SignalBus& bus) { bus.Fire(CoreSignals::ToggleCinematicUISignal(true)); });
const Step CinematicOff = Fire([](kit::SignalBus& bus) { bus.Fire(CoreSignals::ToggleCinematicUISignal(false)); });
const Step ZoomOn = Fire([](kit::SignalBus& bus) { bus.Fire(CoreSignals::ToggleZoomUISignal(true)); });
const Step ZoomOff = Fire([](kit::SignalBus& bus) { bus.Fire(CoreSignals::ToggleZoomUISignal(false)); });
const Step Ended = Fire([](kit::SignalBus& bus) { bus.Fire(LevelEndedSignal(true, nullptr, LoseType::None, false)); });
const Step Unloaded = Fire([](kit::SignalBus& bus) { bus.Fire(LevelUnloadRequestSignal(false)); });
const Step ResumedLevel = Fire([](kit::SignalBus& bus) { bus.Fire(LevelResumeSignal(LoseType::None, 0)); });
// Goes through the HUD rig's booster call, so the controller hears of the booster by its signal as
// in play.
const Step AirSupport = [](Rig& rig) {
    rig.screens.hud.ApplyBooster(BoosterType::AirSupport);
    rig.screens.Step();
};
// Play by itself leaves the HUD closed, so a scenario that needs the wait after a level's end has
// to open it first.
const Step HudOpen = [](Rig& rig) {
    rig.Ui().Open<IBattleUi>();
    rig.screens.Step();
};
const Step HudClosed = [](Rig& rig) {
    rig.Ui().Close<IBattleUi>();
    rig.screens.Step();
};
// Several frames in a row give the task that polls the HUD more than one chance to close the
// panels, so a wait that ended too early would show.
const Step Frames = [](Rig& rig) { rig.screens.Step(5); };

// The steps run after the level has started; open is the text expected from Rig::Open at the end.
struct SequenceCase {
    const char* what;
    std::vector<Step> steps;
    std::string open;
};

// GoogleTest finds this by the argument's namespace and prints the sentence for a case instead of
// its raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.what;
}

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, LeaveTheRightPanelsOpen) {
    Rig rig;
    rig.Start();
    // Started before the steps, so a case with no steps checks the state right after the level's
    // start.
    rig.screens.hud.Play();
    for (const Step& step : GetParam().steps) {
        step(rig);
    }
    EXPECT_EQ(rig.Open(), GetParam().open);
}

// The cases hang on the controller's flags. After GunsOff the pause handler sees the manual
// switch-off and Resumed opens nothing, while CinematicOff does not look at it. ZoomOff closes a
// single panel and leaves _arePanelsActive true. Unloaded drops the gun systems and the air-strike
// flag, so ResumedLevel opens neither the weapon nor the air-strike panel and the result is "fire
// combo zoom".
INSTANTIATE_TEST_SUITE_P(
    GunSystemsUi, Sequences,
    ::testing::Values(
        SequenceCase{"level start, two guns, no torpedo counter", {}, "weapon fire combo zoom"},
        SequenceCase{"the end keeps them while the HUD is open", {HudOpen, Ended, Frames}, "weapon fire combo zoom"},
        SequenceCase{"and closes them the frame the HUD goes", {HudOpen, Ended, Frames, HudClosed, Frames}, ""},
        SequenceCase{"an end without the HUD closes at once", {Ended}, ""},
        SequenceCase{"unload closes at once with the HUD open", {HudOpen, Unloaded}, ""},
        SequenceCase{"pause and resume", {Paused, Resumed}, "weapon fire combo zoom"},
        SequenceCase{"a pause closes them", {Paused}, ""},
        SequenceCase{"pause after a manual switch-off stays closed", {GunsOff, Paused, Resumed}, ""},
        SequenceCase{"switching the guns on again opens them", {GunsOff, GunsOn}, "weapon fire combo zoom"},
        SequenceCase{"a cinematic's end opens them even when switched off",
                     {GunsOff, CinematicOn, CinematicOff},
                     "weapon fire combo zoom"},
        SequenceCase{"the zoom toggles on its own", {ZoomOff}, "weapon fire combo"},
        SequenceCase{"and comes back", {ZoomOff, ZoomOn}, "weapon fire combo zoom"},
        SequenceCase{"air support opens its panel", {AirSupport}, "weapon fire combo zoom airstrike"},
        SequenceCase{"and again at each activation", {AirSupport, Paused, Resumed}, "weapon fire combo zoom airstrike"},
        SequenceCase{"until the level unloads, which also forgets its guns",
                     {AirSupport, Unloaded, ResumedLevel},
                     "fire combo zoom"}));

TEST(GunSystemsUi, TheSkipBombReplacementRequestsTheAbilityInsteadOfThePanel) {
    Rig rig;
    rig.Start(/*comboActive=*/false, /*replaceAirstrike=*/true);
    rig.screens.hud.Play();
    AirSupport(rig);
    // The pause and resume would reopen an air-strike panel if the flag for it were set, and the
    // single entry expected below shows that they do not repeat the request either.
    Paused(rig);
    Resumed(rig);
    EXPECT_EQ(rig.Open(), "weapon fire zoom") << "no combo when it is off, no air-strike panel";
    EXPECT_EQ(rig.abilityRequests, std::vector<std::string>{"skip bomb"});
}

TEST(GunSystemsUi, TheEndDisablesTheButtonsAtOnce) {
    Rig rig(Load::GunPanelType::TwoWaySwitch);
    rig.Start();
    // Set before Play because the controller reads the counter when the level's start opens the
    // panels; without it the ammunition panel is not asked for.
    rig.screens.hud.mission->GetCurrentChunk()->RuntimeConfig->UseTorpedoCounter = true;
    rig.screens.hud.Play();
    // With the HUD open, Ended leaves the panels up, so their buttons can still be examined
    // afterwards.
    HudOpen(rig);
    IGunFirePanel* fire = nullptr;
    IAmmunitionPanel* ammunition = nullptr;
    // Asserted, not expected, because the pointers are dereferenced below.
    ASSERT_TRUE(rig.Ui().TryGetScreen(fire));
    ASSERT_TRUE(rig.Ui().TryGetScreen(ammunition));
    ASSERT_EQ(ammunition->AmmoSwitchButtons().size(), 2u);
    // This mission has no ammunition manager to switch the fire button on:
    // as a level under way would have it.
    fire->FireButton().SetInteractable(true);
    // Checks that the buttons start out enabled; otherwise the checks after Ended would pass
    // without proving a change.
    for (engine::Button* button : ammunition->AmmoSwitchButtons()) {
        EXPECT_TRUE(button->interactable());
    }
    Ended(rig);
    EXPECT_FALSE(fire->FireButton().interactable());
    for (engine::Button* button : ammunition->AmmoSwitchButtons()) {
        EXPECT_FALSE(button->interactable());
    }
    EXPECT_EQ(rig.Open(), "weapon ammo fire combo zoom") << "one combined screen answers all three";
}

// Which screen answers each interface, by the configuration's text.
struct ChoiceCase {
    const char* text;
    // A pointer, because type_info cannot be copied; the objects typeid refers to live until the
    // program ends.
    const std::type_info* gunPanel;
};

// Letter case does not matter, and a text that names no known panel falls back to LegacyGunPanel.
// The zoom panel is chosen by a text of its own, so it stays the same in all four cases.
TEST(GunPanelChoice, TheConfigurationTextPicksTheScreenWhateverItsCase) {
    const ChoiceCase cases[] = {
        {"twowayswitch", &typeid(TwoWayAmmoSwitchCombinedGunPanel)},
        {"TWOWAYSWITCH", &typeid(TwoWayAmmoSwitchCombinedGunPanel)},
        {"NoSuchPanel", &typeid(LegacyGunPanel)},
        {"SeparateButtonSwitch", &typeid(GunFirePanel)},
    };
    for (const ChoiceCase& c : cases) {
        // A new rig for each case, since the choice has to be in place before Start; the Use call
        // below replaces the one made by the rig's constructor.
        Rig rig;
        Load::BattleUiConfiguration configuration;
        configuration.GunPanelType = c.text;
        configuration.ZoomPanelType = "minimalistic";
        rig.screens.hud.rig.engine.Service<GunPanelChoice>().Use(configuration);
        rig.Start();
        EXPECT_EQ(rig.Ui().GetConcreteType<IGunFirePanel>(), *c.gunPanel) << c.text;
        EXPECT_EQ(rig.Ui().GetConcreteType<IZoomPanel>(), typeid(::MinimalisticZoomPanel)) << c.text;
    }
}

TEST(GunSystemsUi, OneGunWithoutACounterShowsOnlyTheSeparateFirePanel) {
    Rig rig;
    // Changed before Start, so the vehicle is set up with a single gun. The controller then counts
    // 1, which is not more than 1, and leaves the weapon panel closed.
    rig.screens.hud.rig.vehicles.VehicleConfigurations[0].EnabledGuns = {"TorpedoLauncher"};
    rig.Start(/*comboActive=*/false);
    rig.screens.hud.Play();
    EXPECT_EQ(rig.Open(), "fire zoom");
    EXPECT_EQ(rig.Ui().GetConcreteType<IGunFirePanel>(), typeid(GunFirePanel));
    EXPECT_FALSE(rig.Controller().ShouldUseWeaponPanel());
}

TEST(GunSystemsUi, ATutorialLevelOpensTheFireInterfaceOnlyWhichIsTheWholeCombinedScreen) {
    Rig rig(Load::GunPanelType::TwoWaySwitch);
    // The combo panel does not depend on the tutorial, so it is switched off here to leave the gun
    // panels alone in the result.
    rig.Start(/*comboActive=*/false);
    // Replaced before Play, so the load request carries the tutorial's configuration. The
    // controller then asks for the fire interface alone, and the combined screen answers for
    // weapon and ammunition too.
    rig.screens.hud.mission = rig.screens.hud.rig.Mission({{LevelType::Tutorial, LevelEnvironmentType::Regular}});
    rig.screens.hud.Play();
    EXPECT_EQ(rig.Open(), "weapon ammo fire");
    EXPECT_FALSE(rig.Controller().ShouldUseZoomPanel());
}

TEST(GunSystemsUi, TheReplacementNeedsTheAbilitiesOnAndTheEnabledPlanesAskingForIt) {
    // Builds a configuration with one record for the skip-bombing planes. With skipBombing false
    // the record has no settings object, so replace has no effect.
    auto abilities = [](bool enabled, bool replace, bool skipBombing) {
        Load::PlayerAbilityConfigurationDeserialized configuration;
        Load::PlayerAbilityConfigurationData data;
        data.AbilityType = AbilityType::SkipBombPlanes;
        data.IsEnabled = enabled;
        if (skipBombing) {
            auto planes = std::make_shared<Load::SkipBombingConfigData>();
            planes->ShouldReplaceAirStrikeBooster = replace;
            data.AbilityConfigData = planes;
        }
        configuration.DataContainer.ConfigData.push_back(data);
        return configuration;
    };
    EXPECT_TRUE(PlayerGunSystemsUIController::ShouldReplaceAirstrike(true, abilities(true, true, true)));
    // From here on each call breaks one condition of the first: abilities off, record disabled, no
    // replacement asked for, no settings object, and no record at all.
    EXPECT_FALSE(PlayerGunSystemsUIController::ShouldReplaceAirstrike(false, abilities(true, true, true)));
    EXPECT_FALSE(PlayerGunSystemsUIController::ShouldReplaceAirstrike(true, abilities(false, true, true)));
    EXPECT_FALSE(PlayerGunSystemsUIController::ShouldReplaceAirstrike(true, abilities(true, false, true)));
    EXPECT_FALSE(PlayerGunSystemsUIController::ShouldReplaceAirstrike(true, abilities(true, true, false)));
    EXPECT_FALSE(PlayerGunSystemsUIController::ShouldReplaceAirstrike(true, Load::PlayerAbilityConfigurationDeserialized{}));
}

} // namespace
} // namespace Game::Core::UI::PlayerGunSystemsUIController_test
