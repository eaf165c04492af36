/*
 * Drives one use of the ability from start to exit, frame by frame, inside a player mission whose
 * UI screens are fakes and whose cameras, signals and damage handling are the game's own. Each
 * test starts the use as a task, steps the rig, and plays the user through the callbacks the
 * ability left on the fake top view or the target set on the fake aim screen. The fakes and the
 * signal subscriptions append every change to vectors, so a test compares the whole history in
 * order and not just the last state. A second fixture sets the bomb off by hand to measure the
 * blast, and a last test checks the pure number functions without a mission.
 */
#include "game/battle/player/abilities/SkipBombAbility.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/ISkipBombingPanel.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/SkipBombingPanelProperties.h"
#include "game/battle/player/abilities/SkipBombPlaneSequence.h"
#include "game/battle/player/abilities/SkipBombTemplates.h"
#include "game/battle/player/abilities/SkipBombingAbilityData.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/sections/abilities/SkipBombingConfigData.h"
#include "game/data/config/sections/abilities/StrikeAbilityConfigData.h"
#include "kit/core/Log.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Player::SkipBombAbility_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Weapons::Testing::TestGameUnit;

// Stands for the screen on which the ship is already chosen when the ability starts. A null target
// is a valid state here: the screen is open but nothing is selected.
class FakeAimScreen final : public Testing::FakePanel<Core::UI::IAimSelectionScreen> {
public:
    Units::CoreGameUnit* SelectedTarget() const override { return target; }
    Units::CoreGameUnit* target = nullptr;
};

// The battle HUD as the skip bomb sees it: its objects, the health bar and
// the skip button, each change recorded.
class FakeBattleUi final : public Testing::FakePanel<Core::UI::IBattleUi> {
public:
    void OnHideWhenLoseScreenShowing() override {}
    void ShowSkip(std::function<void()>) override {}
    Core::UI::CompassView* CompassView() const override { return nullptr; }
    ::MissionHealthBarView* PlayerHealthBar() const override { return nullptr; }
    void SetPlayerHealthBarVisibility(bool visible) override { healthBar.push_back(visible); }
    // The button is a real scene object, so the tests read its activeSelf to see whether the
    // ability switched it off and on again.
    engine::GameObject* SkipLevelButtonObject() const override { return skipButton.Get(); }
    void SetSkipLevelButtonObject(engine::GameObject* button) override { skipButton = button; }
    void SetVisibility(bool) override {}
    void SetVisibilityPerObject(bool visible) override { objects.push_back(visible); }
    void SetTargetsCount(int, bool) override {}
    std::vector<bool> objects;
    std::vector<bool> healthBar;
    engine::Ref<engine::GameObject> skipButton;
};

// The top view: ready when the test says so; the test picks or leaves
// through the callbacks the ability set.
class FakeTopView final : public Testing::FakePanel<Core::UI::ISkipBombingPanel> {
public:
    std::function<void(Units::CoreGameUnit*)>& OnUnitSelected() override { return onUnitSelected; }
    std::function<void()>& OnScreenDismissed() override { return onScreenDismissed; }
    bool IsInitialized() const override { return initialized; }
    // Gives the camera the ability handed over in the panel's properties. The result is null when
    // the properties are missing or of another kind, so a wrong hand-over shows up as a failed
    // comparison and not as a crash.
    VirtualCamera* Camera() const {
        auto props = std::dynamic_pointer_cast<Core::UI::SkipBombingPanelProperties>(Properties);
        return props ? props->TopViewCamera.Get() : nullptr;
    }
    // The player leaves: the panel says so and closes itself, as the real
    // one does.
    void Leave() {
        // The callback runs before the close, so the ability hears of the leaving while the panel
        // is still open. The check is needed because calling an empty std::function throws.
        if (onScreenDismissed) {
            onScreenDismissed();
        }
        UI_Close();
    }
    std::function<void(Units::CoreGameUnit*)> onUnitSelected;
    std::function<void()> onScreenDismissed;
    bool initialized = false;

protected:
    // Readiness must not survive a close: a test that uses the ability twice would otherwise find
    // the second top view ready before it said so.
    void OnClosed() override { initialized = false; }
};

class FakeUnitSelection final : public Testing::FakePanel<Core::UI::IUnitSelectionScreen> {
public:
    bool IsInitialized() const override { return true; }
    // The getter returns a reference, so the empty predicate has to be a member that lives as long
    // as the screen; a local one would dangle.
    const Core::UI::UnitSelectionScreenProperties::UnitPredicate& UnitSelectionPredicate() const override {
        return _none;
    }
    bool IsMultipleSelectionAllowed() const override { return false; }
    bool IsSelectionEnabled() const override { return true; }
    std::vector<Units::CoreGameUnit*> SelectedUnits() const override { return {}; }
    void SetSelectionState(Units::CoreGameUnit*, bool) override {}

private:
    Core::UI::UnitSelectionScreenProperties::UnitPredicate _none;
};

// Makes a screen out of code instead of an asset: the registered function builds the root with its
// RectTransform and the fake. Register comes before Get, which looks the template up by the same
// name, and each screen type needs a name of its own.
template <class T> void AddScreen(engine::Engine& engine, Lumarth::UIFramework::LayerInfo& layer, const char* name) {
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<T>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    layer.Screens.push_back(info);
}

// A player mission with the boat in play (hidden, as in the first-person
// view), the UI manager over the four screens the ability asks for, the
// battle HUD open, the player's camera active, the shipped templates, and an
// enemy ship of 10000 health at (0, 0, 300) facing +z.
class SkipBomb : public ::testing::Test {
protected:
    static constexpr float Frame = Weapons::Testing::PlayerMissionRig::Frame;

    void SetUp() override {
        // The hook is filled before the rig starts and captures the fixture, so the signals, the
        // UI frame and the UI manager are bound in the mission's container by the time SetUp
        // resolves the manager from it.
        rig.missionExtras = [this](kit::DiContainer& mission) {
            Core::ProjectSignals::DeclareSignals(mission);
            CoreSignals::DeclareSignals(mission);
            std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
            // The fakes join the panel layer before BuildUIFrame is called on the same settings,
            // so the frame is built with them already in its list.
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == Core::GameUISettings::PanelLayer) {
                    AddScreen<FakeAimScreen>(rig.engine, layer, "Fake.AimScreen");
                    AddScreen<FakeBattleUi>(rig.engine, layer, "Fake.BattleUi");
                    AddScreen<FakeTopView>(rig.engine, layer, "Fake.TopView");
                    AddScreen<FakeUnitSelection>(rig.engine, layer, "Fake.UnitSelection");
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            mission.BindInstance(*frame);
            mission.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        };
        rig.Start();
        SkipBombTemplates::Register(rig.engine);
        ui = &rig.mission->Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        // The HUD is opened through the manager, so the ability meets this same instance and its
        // vectors. Without it the later tests would have nothing to read, hence the assert.
        hud = dynamic_cast<FakeBattleUi*>(ui->TryOpen<Core::UI::IBattleUi>());
        ASSERT_NE(hud, nullptr);
        hud->skipButton = engine::GameObject::Create("SkipButton");

        mission = rig.Mission();
        rig.Play(*mission);
        rig.Step(2);
        ASSERT_NE(Vehicle(), nullptr);
        // The vehicle stands away from the origin on both x and z, so a top-view camera placed
        // over the origin by mistake cannot pass for one placed over the vehicle.
        Vehicle()->Transform()->SetPosition(engine::Vector3(40.0f, 0.0f, -60.0f));

        enemy = Weapons::Testing::MakeTestUnit("Enemy", 10000);
        enemy->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 300.0f));
        playerCamera = VirtualCameraSetup{}.Create("PlayerCamera");
        // This is the camera every use has to come back to; the tests compare the active camera
        // with it at the end.
        Cameras().ChangeActiveCamera(playerCamera, false);
        rig.Step(2);

        // The subscriptions come after the mission has started and settled, so signals sent during
        // the start are not recorded and each test begins with empty histories. That is what lets
        // the tests compare complete vectors such as {false, true}.
        subscriptions.Add(rig.Bus().Subscribe<Weapons::PlayerGunSystemsToggleRequestSignal>(
            [this](const Weapons::PlayerGunSystemsToggleRequestSignal& signal) { gunsOn.push_back(signal.IsEnabled); }));
        subscriptions.Add(rig.Bus().Subscribe<CoreSignals::TogglePeriscopeSignal>(
            [this](const CoreSignals::TogglePeriscopeSignal& signal) { periscope.push_back(signal.IsEnabled); }));
        data->AbilityCameraPrefab = std::string(SkipBombTemplates::TopViewCamera);
        data->PlaneSequence = std::string(SkipBombTemplates::PlaneSequence);
        // Injection comes after both template names are set. The tests that need a damaged record
        // copy this one, so the copies start from the injected state too.
        data->Inject(*rig.mission);
        // The two configurations differ only in how the ship is picked; both are used with the
        // same ability data.
        topViewConfig->UnitSelectionType = Load::SkipBombingUnitSelectionType::TopView;
        aimConfig->UnitSelectionType = Load::SkipBombingUnitSelectionType::Aim;
    }

    // The camera controller is taken from the project's container, while the UI manager comes from
    // the mission's.
    VirtualCameraController& Cameras() { return rig.project.Resolve<VirtualCameraController>(); }
    IPlayerVehicle* Vehicle() { return rig.Vehicle().PlayerVehicle; }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off. With a frame
    // of 0.02 s, for example, 0.2 s should be 10 frames; if float division gave 9.9999, a plain
    // cast would step only 9.
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(seconds / Frame + 0.5f)); }
    // Null means the panel is not open, even if the manager still holds a screen object for it.
    // The tests rely on this to check that the panel has not opened yet or has closed again.
    FakeTopView* TopView() {
        Core::UI::ISkipBombingPanel* panel = nullptr;
        return ui->IsOpen<Core::UI::ISkipBombingPanel>() && ui->TryGetScreen(panel) ? dynamic_cast<FakeTopView*>(panel)
                                                                                      : nullptr;
    }
    // Steps until the top view is open and says it is ready.
    FakeTopView* ReadyTopView() {
        // The panel opens only after the camera blend, so the wait is counted in frames with a
        // limit of 500. On a timeout the result is null, and callers must assert on it before use.
        for (int i = 0; i < 500 && TopView() == nullptr; ++i) {
            rig.Step();
        }
        FakeTopView* view = TopView();
        if (view != nullptr) {
            // The ability sees the readiness on the extra frame stepped here, so on return the
            // camera blend is over and the callbacks can be called.
            view->initialized = true;
            rig.Step();
        }
        return view;
    }
    // Opens the aim screen and puts the ship on it before the ability starts, since the ability
    // reads the choice at once and does not wait for one. The target may be null. A failed assert
    // leaves only this helper, not the calling test.
    void Aim(Units::CoreGameUnit* target) {
        auto* screen = dynamic_cast<FakeAimScreen*>(ui->TryOpen<Core::UI::IAimSelectionScreen>());
        ASSERT_NE(screen, nullptr);
        screen->target = target;
        rig.Step();
    }
    // Damages the player's vehicle by `amount` as an enemy shell would.
    void HitVehicle(int amount) {
        // The damage goes through the request signal rather than straight into the health value,
        // because only then can the ability's protection change it. It takes effect within the
        // call: the tests read the health right after, without stepping a frame.
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::ProjectileDamageData>(Vehicle()->Transform()->position(), amount), Vehicle());
        Weapons::DamageRegistrationRequestSignal request(std::move(info));
        rig.Bus().AbstractFire(request);
    }
    // Steps until the use has ended, at most a minute of game time.
    void Finish(kit::Task<bool>& use) {
        // The limit turns a use that never ends into a failed IsCompleted assert instead of an
        // endless loop, so callers check completion before they read the result.
        for (int i = 0; i < 3000 && !use.IsCompleted(); ++i) {
            rig.Step();
        }
    }
    template <class T> int CountOf() { return static_cast<int>(engine::Object::FindObjectsOfType<T>(true).size()); }

    // Members are destroyed in reverse order, so the rig, declared first, outlives everything else
    // declared here.
    Weapons::Testing::PlayerMissionRig rig;
    Core::UIManager* ui = nullptr;
    FakeBattleUi* hud = nullptr;
    std::shared_ptr<MissionConfig> mission;
    TestGameUnit* enemy = nullptr;
    VirtualCamera* playerCamera = nullptr;
    std::shared_ptr<SkipBombingAbilityData> data = std::make_shared<SkipBombingAbilityData>();
    std::shared_ptr<Load::SkipBombingConfigData> topViewConfig = std::make_shared<Load::SkipBombingConfigData>();
    std::shared_ptr<Load::SkipBombingConfigData> aimConfig = std::make_shared<Load::SkipBombingConfigData>();
    std::vector<bool> gunsOn;
    std::vector<bool> periscope;
    // Declared after the rig and the two histories and therefore destroyed before them, while the
    // bus and the vectors that this fixture's handlers write to still exist.
    kit::CompositeDisposable subscriptions;
};

TEST_F(SkipBomb, ThroughTheTopViewThePlaneBombsThePickedShipAndEverythingComesBack) {
    ASSERT_FALSE(Vehicle()->IsVisible()) << "the first-person view hides the body";
    SkipBombAbility ability;
    // The task runs at once up to its first wait. The checks that follow need no step: the
    // controls are revoked, the body is shown and the new camera is active when the call returns.
    kit::Task<bool> use = ability.UseAbility(data, topViewConfig, {});
    EXPECT_EQ(gunsOn, std::vector<bool>{false});
    EXPECT_EQ(periscope, std::vector<bool>{false});
    EXPECT_EQ(hud->objects, std::vector<bool>{false});
    EXPECT_EQ(hud->healthBar, std::vector<bool>{true}) << "the health bar stays while the player picks";
    EXPECT_TRUE(Vehicle()->IsVisible()) << "the top view shows the body";
    VirtualCamera* topCamera = Cameras().ActiveCamera();
    ASSERT_NE(topCamera, nullptr);
    ASSERT_NE(topCamera, playerCamera);
    const engine::Vector3 above = topCamera->transform()->position();
    EXPECT_FLOAT_EQ(above.x, 40.0f);
    // The vehicle stands at y = 0, so the height over it equals the world height: 0 + 500.
    EXPECT_FLOAT_EQ(above.y, SkipBombAbility::TopViewHeight);
    EXPECT_FLOAT_EQ(above.z, -60.0f);

    // Ten frames are still inside the blend, which shows that the panel is held back until the
    // camera has arrived and not merely opened a little late.
    rig.Step(10);
    EXPECT_TRUE(Cameras().IsBlending());
    EXPECT_EQ(TopView(), nullptr) << "the panel waits for the blend";
    FakeTopView* view = ReadyTopView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Camera(), topCamera) << "the panel pans the ability's camera";
    EXPECT_FALSE(Cameras().IsBlending());

    // The ability must have set its callback by now; calling an empty one would throw and hide the
    // real failure.
    ASSERT_TRUE(view->onUnitSelected);
    view->onUnitSelected(enemy->CoreGameUnit());
    rig.Step(2);
    EXPECT_EQ(TopView(), nullptr) << "a pick closes the panel";
    SkipBombPlaneSequence* sequence = engine::Object::FindObjectOfType<SkipBombPlaneSequence>();
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->Target(), enemy->CoreGameUnit());
    EXPECT_FALSE(hud->skipButton->activeSelf()) << "no skipping the cinematic";
    EXPECT_EQ(hud->healthBar, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(sequence->transform()->position().z, 300.0f);
    EXPECT_FLOAT_EQ(sequence->transform()->position().y, 0.0f);
    // The ship faces +z, so its right side is +x. A plane coming from the right flies towards -x,
    // which makes the x of its forward direction -1.
    EXPECT_NEAR(sequence->transform()->forward().x, -1.0f, 1e-4f) << "it comes in across the ship from its right";

    // The clip plays from the sequence's creation and drops the bomb at 4.5 s.
    StepSeconds(SkipBombTemplates::BombExplodesAt - 0.1f);
    // The clip began with the pick, two frames before this wait, so those frames use up part of
    // the 0.1 s margin. The health must still be full here, and the next 0.2 s carries the clip
    // past the explosion.
    EXPECT_EQ(enemy->health.currentHealth, 10000);
    StepSeconds(0.2f);
    EXPECT_EQ(enemy->health.currentHealth, 10000 - SkipBombPlaneSequence::TargetDamage);
    EXPECT_EQ(Cameras().ActiveCamera(), sequence->TailCamera.Get());
    EXPECT_FALSE(use.IsCompleted());

    Finish(use);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_TRUE(use.Result());
    // The same sum as right after the explosion: the rest of the clip and the way back must not
    // deliver the blow again.
    EXPECT_EQ(enemy->health.currentHealth, 10000 - SkipBombPlaneSequence::TargetDamage) << "one bomb";
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
    EXPECT_EQ(gunsOn, (std::vector<bool>{false, true}));
    // Unlike the guns, the periscope never receives a true: the use sends false twice.
    EXPECT_EQ(periscope, (std::vector<bool>{false, false}));
    EXPECT_EQ(hud->objects, (std::vector<bool>{false, true}));
    // The history reads as shown while picking, hidden for the cinematic, shown again after the
    // exit.
    EXPECT_EQ(hud->healthBar, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(hud->skipButton->activeSelf());
    EXPECT_FALSE(Vehicle()->IsVisible()) << "hidden again, as it was";
    // The sequence's object is given two frames after the end of the task to disappear before the
    // test looks for it.
    rig.Step(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<SkipBombPlaneSequence>(), nullptr);
}

// Two uses in a row show that the first leaves nothing in the second one's way. The camera count
// is taken before either, so one forgotten camera object would make it differ.
TEST_F(SkipBomb, EveryUseTakesItsTopViewCameraAwayAtTheExit) {
    const int before = CountOf<VirtualCamera>();
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        SkipBombAbility ability;
        kit::Task<bool> run = ability.UseAbility(data, topViewConfig, {});
        VirtualCamera* topCamera = Cameras().ActiveCamera();
        ASSERT_NE(topCamera, playerCamera);
        // The name is copied, because it is looked up again after the camera it belongs to has
        // been destroyed.
        const std::string name = topCamera->CameraName();
        VirtualCamera* registered = nullptr;
        EXPECT_TRUE(Cameras().GetCamera(name, registered));
        EXPECT_EQ(registered, topCamera) << "this use's camera is the one in the table";
        FakeTopView* view = ReadyTopView();
        ASSERT_NE(view, nullptr);
        view->Leave();
        Finish(run);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_FALSE(run.Result());
        rig.Step(2);
        EXPECT_FALSE(Cameras().GetCamera(name, registered));
        EXPECT_EQ(CountOf<VirtualCamera>(), before);
    }
}

TEST_F(SkipBomb, LeavingTheTopViewReturnsFalseAfterBlendingBackAndRestoringTheControls) {
    SkipBombAbility ability;
    kit::Task<bool> use = ability.UseAbility(data, topViewConfig, {});
    FakeTopView* view = ReadyTopView();
    ASSERT_NE(view, nullptr);
    view->Leave();
    rig.Step(2);
    // Two frames after the player left, the use is still busy with the blend. The guns have had no
    // enable yet either: the controls return only once the camera is back, not at the moment of
    // leaving.
    EXPECT_FALSE(use.IsCompleted()) << "the camera blends back first";
    EXPECT_TRUE(Cameras().IsBlending());
    EXPECT_EQ(gunsOn, std::vector<bool>{false});
    Finish(use);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_FALSE(use.Result());
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
    EXPECT_FALSE(Cameras().IsBlending());
    EXPECT_EQ(gunsOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(hud->objects, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Vehicle()->IsVisible());
    EXPECT_EQ(engine::Object::FindObjectOfType<SkipBombPlaneSequence>(), nullptr);
    EXPECT_EQ(enemy->health.currentHealth, 10000);
}

TEST_F(SkipBomb, OnTheAimScreenTheChosenShipIsBombedAndAVisibleBodyStaysVisible) {
    // The opposite starting state to the top-view test: the body is visible before the use, so an
    // exit that simply hid it would fail here.
    Vehicle()->SetVisibility(true, false);
    Aim(enemy->CoreGameUnit());
    SkipBombAbility ability;
    kit::Task<bool> use = ability.UseAbility(data, aimConfig, {});
    // No frame is stepped between the call and these checks: taking the target, closing the screen
    // and creating the plane all happen before the first wait.
    EXPECT_FALSE(ui->IsOpen<Core::UI::IAimSelectionScreen>()) << "the target is taken and the screen closed";
    EXPECT_EQ(gunsOn, std::vector<bool>{false});
    EXPECT_EQ(TopView(), nullptr) << "no top view";
    EXPECT_NE(engine::Object::FindObjectOfType<SkipBombPlaneSequence>(), nullptr) << "the plane comes at once";
    Finish(use);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_TRUE(use.Result());
    EXPECT_EQ(enemy->health.currentHealth, 10000 - SkipBombPlaneSequence::TargetDamage);
    EXPECT_TRUE(Vehicle()->IsVisible());
    EXPECT_EQ(gunsOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
}

TEST_F(SkipBomb, WithoutATargetTheExitStillRunsAndAnEnableWithoutADisableIsHarmless) {
    struct Case {
        const char* name;
        bool aimScreenOpen;
    };
    for (const Case& c : {Case{"aim screen closed", false}, Case{"aim screen without a ship", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the records of the case before have to go; otherwise
        // its enable would still stand in front of this one.
        gunsOn.clear();
        hud->objects.clear();
        if (c.aimScreenOpen) {
            Aim(nullptr);
        }
        SkipBombAbility ability;
        kit::Task<bool> use = ability.UseAbility(data, aimConfig, {});
        // With no top-view camera made and no plane flown, the exit has nothing to wait for, and
        // the task is complete without a single frame.
        ASSERT_TRUE(use.IsCompleted()) << "no camera to blend back from";
        EXPECT_FALSE(use.Result());
        EXPECT_EQ(gunsOn, std::vector<bool>{true}) << "the exit's enable, with no disable before it";
        EXPECT_EQ(hud->objects, std::vector<bool>{true});
        EXPECT_FALSE(Vehicle()->IsVisible()) << "the body is not touched";
        // The ability closes the aim screen only when it takes a ship from it. An open screen
        // without a ship stays open, so the test closes it itself below.
        EXPECT_EQ(ui->IsOpen<Core::UI::IAimSelectionScreen>(), c.aimScreenOpen);
        EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
        EXPECT_EQ(engine::Object::FindObjectOfType<SkipBombPlaneSequence>(), nullptr);
        ui->TryClose<Core::UI::IAimSelectionScreen>();
        rig.Step(2);
    }
}

// Five kinds of unusable input must end the use before it touches anything. Each case has its own
// ability and log capture, so the log counts do not add up across cases.
TEST_F(SkipBomb, RecordsOfAnotherKindOrNoCameraTemplateFailAtOnceWithoutATrace) {
    auto strikeData = std::make_shared<ZeppelinAbilityData>();
    auto strikeConfig = std::make_shared<Load::ZeppelinAbilityConfigData>();
    // Copying the good record and changing one field keeps the plane's template and the injected
    // state valid, so only the camera can be the reason for the failure.
    auto noCamera = std::make_shared<SkipBombingAbilityData>(*data);
    noCamera->AbilityCameraPrefab.clear();
    auto unknownCamera = std::make_shared<SkipBombingAbilityData>(*data);
    unknownCamera->AbilityCameraPrefab = "NoSuchCamera";
    struct Case {
        const char* name;
        std::shared_ptr<IAbilityData> data;
        std::shared_ptr<const IAbilityConfigData> config;
        // An empty template name is refused silently, while a name that is given but not
        // registered leaves exactly one log entry.
        bool logged;
    };
    const Case cases[] = {
        {"another ability's data", strikeData, topViewConfig, false},
        {"another ability's configuration", data, strikeConfig, false},
        {"no configuration", data, nullptr, false},
        {"no camera template", noCamera, topViewConfig, false},
        {"a camera template the game does not have", unknownCamera, topViewConfig, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::LogCapture log;
        SkipBombAbility ability;
        kit::Task<bool> use = ability.UseAbility(c.data, c.config, {});
        ASSERT_TRUE(use.IsCompleted());
        EXPECT_FALSE(use.Result());
        EXPECT_EQ(log.Entries().size(), c.logged ? 1u : 0u);
    }
    // Checked once after all cases: no guns signal and no HUD change in any of them. Even the
    // unknown camera template has to be found out before the controls are revoked.
    EXPECT_TRUE(gunsOn.empty());
    EXPECT_TRUE(hud->objects.empty());
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
}

// Four hits of 100 arrive during the use and one after it, and only two count. The health goes
// from full to full (blend), -100 (picking), -100 (cinematic), -100 (blend back) and -200 (after
// the end).
TEST_F(SkipBomb, NothingOfThePlayersTakesDamageWhileTheCamerasBlendAndThePlaneFlies) {
    const int health = Vehicle()->CurrentHealthPoints();
    SkipBombAbility ability;
    kit::Task<bool> use = ability.UseAbility(data, topViewConfig, {});
    rig.Step(20);
    // The blending asserts guard the timing: if the blend's length changed, the hit would land in
    // another phase and the health check would prove nothing.
    ASSERT_TRUE(Cameras().IsBlending());
    HitVehicle(100);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), health) << "during the blend to the top view";

    FakeTopView* view = ReadyTopView();
    ASSERT_NE(view, nullptr);
    HitVehicle(100);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), health - 100) << "the player picking a ship is not protected";

    view->onUnitSelected(enemy->CoreGameUnit());
    StepSeconds(3.0f);
    HitVehicle(100);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), health - 100) << "during the cinematic";
    // Together with the 3 s before, this is 9 s after the pick: the plane is done and the camera
    // is on its way to the player.
    StepSeconds(6.0f);
    ASSERT_TRUE(Cameras().IsBlending()) << "on the way back";
    HitVehicle(100);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), health - 100) << "during the blend back";

    Finish(use);
    ASSERT_TRUE(use.IsCompleted());
    HitVehicle(100);
    EXPECT_EQ(Vehicle()->CurrentHealthPoints(), health - 200) << "the protection ends with the use";
}

TEST_F(SkipBomb, TheLevelsEndUnderTheCinematicEndsItQuietlyThroughTheExit) {
    Aim(enemy->CoreGameUnit());
    SkipBombAbility ability;
    kit::CancellationTokenSource levelEnd;
    kit::Task<bool> use = ability.UseAbility(data, aimConfig, levelEnd.Token());
    StepSeconds(1.0f);
    // Cancelled after 1 s, well before the bomb at 4.5 s. The cancellation must not reach the
    // caller as an error: the task completes with false, and the exit still returns the guns and
    // the camera.
    levelEnd.Cancel();
    Finish(use);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_FALSE(use.Result());
    EXPECT_EQ(gunsOn, (std::vector<bool>{false, true}));
    EXPECT_EQ(Cameras().ActiveCamera(), playerCamera);
    rig.Step(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<SkipBombPlaneSequence>(), nullptr);
    EXPECT_EQ(enemy->health.currentHealth, 10000) << "cut short before the bomb";
}

// The explosion on its own: the sequence made from the shipped template,
// its target the enemy ship, and objects around the ship on the layer the
// explosion reaches, each with a collider of radius 5.
class SkipBombExplosion : public SkipBomb {
protected:
    void SetUp() override {
        SkipBomb::SetUp();
        sequence = rig.engine.Prefabs().Instantiate<SkipBombPlaneSequence>(SkipBombTemplates::PlaneSequence);
        ASSERT_NE(sequence, nullptr);
        kit::CancellationTokenSource stop;
        // Starting the run gives the sequence its target, and cancelling it at once keeps the clip
        // from dropping the bomb by itself. The tests then call OnBombExploded at a moment of
        // their choosing. The subscription comes afterwards, so the recorded requests begin with
        // the blast.
        kit::Task<> run = sequence->Run(enemy->CoreGameUnit(), stop.Token());
        stop.Cancel();
        rig.Step();
        subscriptions.Add(rig.Bus().Subscribe<Weapons::IDamageRegistrationRequestSignal>(
            [this](const Weapons::IDamageRegistrationRequestSignal& request) {
                auto* damage =
                    dynamic_cast<Weapons::ProjectileDamageData*>(request.OperationInfo()->OperationData());
                // The operation carries damage as a negative amount; the sign is turned here so
                // that the records hold positive damage. A request without projectile data gets
                // NAN as its point, which fails any comparison.
                requests.push_back({request.OperationInfo()->Receiver(), -request.OperationInfo()->OperationData()->Amount(),
                                    damage != nullptr ? damage->ImpactPosition : engine::Vector3(NAN)});
            }));
    }

    // Places a unit at an offset from the target ship, which is where the bomb goes off, so the
    // offset's length is the distance the falloff works with. The behaviour decides whether the
    // blast spares the unit.
    TestGameUnit* Around(const std::string& name, engine::Vector3 offset, Units::UnitBehaviour behaviour) {
        TestGameUnit* unit = Weapons::Testing::MakeTestUnit(name, 10000);
        unit->CoreGameUnit()->SetAuthoredValues(::Game::UnitType::Destroyer, behaviour,
                                                Units::UnitNavigationSpace::Naval, false);
        unit->transform()->SetPosition(enemy->transform()->position() + offset);
        AddCollider(unit->gameObject());
        return unit;
    }
    static engine::SphereCollider* AddCollider(engine::GameObject* object) {
        // The layer is set here for every object, so a test that wants another layer has to change
        // it after this call.
        object->SetLayer(Core::PhysicsLayers::Plane);
        auto* collider = object->AddComponent<engine::SphereCollider>();
        collider->SetRadius(5.0f);
        return collider;
    }

    struct Request {
        Weapons::IHaveHealthPoints* receiver;
        int damage;
        engine::Vector3 point;
    };
    SkipBombPlaneSequence* sequence = nullptr;
    std::vector<Request> requests;
};

// The damage is 3500 * (1 - distance / 200), but at least 500. So 100 away gives 1750, 50 away
// gives 2625, and 180 away would give 350 and is raised to 500. The distance runs to the object's
// centre: measured to the near surface, 95 away, the first case would give about 1837. Neutral
// units are hit like enemies.
TEST_F(SkipBombExplosion, FallsOffWithDistanceToAFloorAndSparesFriendlyUnits) {
    struct Case {
        const char* name;
        engine::Vector3 offset;
        Units::UnitBehaviour behaviour;
        int damage;
    };
    const Case cases[] = {
        {"100 away", {100.0f, 0.0f, 0.0f}, Units::UnitBehaviour::Enemy, 1750},
        {"50 away", {0.0f, 0.0f, -50.0f}, Units::UnitBehaviour::Neutral, 2625},
        {"180 away: the floor", {0.0f, 0.0f, 180.0f}, Units::UnitBehaviour::Enemy, 500},
        {"a friendly unit", {30.0f, 0.0f, 0.0f}, Units::UnitBehaviour::Friendly, 0},
        {"out of range", {0.0f, 0.0f, 230.0f}, Units::UnitBehaviour::Enemy, 0},
    };
    std::vector<TestGameUnit*> units;
    for (const Case& c : cases) {
        units.push_back(Around(c.name, c.offset, c.behaviour));
    }
    // The target's own collider is skipped: it takes its own blow.
    AddCollider(enemy->gameObject());
    // An object with a collider but nothing that has health: the blast must pass over it without a
    // request, which the count of four below confirms.
    engine::GameObject* noHealth = engine::GameObject::Create("Wreck");
    noHealth->transform()->SetPosition(enemy->transform()->position() + engine::Vector3(0.0f, 0.0f, 10.0f));
    AddCollider(noHealth);
    rig.Step();

    sequence->OnBombExploded();
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(units[i]->health.currentHealth, 10000 - cases[i].damage);
    }
    EXPECT_EQ(enemy->health.currentHealth, 10000 - SkipBombPlaneSequence::TargetDamage);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().receiver, enemy) << "the target's blow comes last";
    EXPECT_EQ(requests.size(), 4u) << "three in range, and the target";
    // A blow lands on the object's near surface, on the line from the bomb.
    for (const Request& request : requests) {
        if (request.receiver == units.front()) {
            // The centre is 100 away and the collider's radius is 5, so the near surface lies at
            // 100 - 5 = 95.
            EXPECT_NEAR(request.point.x, enemy->transform()->position().x + 95.0f, 1e-3f);
        }
    }
}

TEST_F(SkipBombExplosion, HitsAShipOfManyCollidersOnceAtItsNearestColliderAndNotTheLayersItDoesNotReach) {
    TestGameUnit* ship = Weapons::Testing::MakeTestUnit("LongShip", 10000);
    // With the ship 120 from the bomb, its parts at -70, 0 and 60 lie 50, 120 and 180 away. The
    // nearest decides: 3500 * (1 - 50 / 200) = 2625. The ship's own position would give 1400, and
    // a blow for each part would take far more.
    ship->transform()->SetPosition(enemy->transform()->position() + engine::Vector3(0.0f, 0.0f, 120.0f));
    for (float z : {-70.0f, 0.0f, 60.0f}) {
        engine::GameObject* part = engine::GameObject::Create("Hull", ship->transform());
        part->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, z));
        AddCollider(part);
    }
    TestGameUnit* onShipLayer = Weapons::Testing::MakeTestUnit("OnShipLayer", 10000);
    onShipLayer->transform()->SetPosition(enemy->transform()->position() + engine::Vector3(20.0f, 0.0f, 0.0f));
    // AddCollider has just put the object on the layer the blast reaches, so the change has to
    // follow it. At 20 away the unit would otherwise lose 3150.
    AddCollider(onShipLayer->gameObject())->gameObject()->SetLayer(Core::PhysicsLayers::Ship);
    rig.Step();

    sequence->OnBombExploded();
    EXPECT_EQ(ship->health.currentHealth, 10000 - SkipBombPlaneSequence::FalloffDamage(50.0f))
        << "one blow, by the hull 50 away";
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.front().receiver, ship);
    // The hull part is 50 away with a radius of 5, so the blow lands at 45, on the collider that
    // set the damage.
    EXPECT_NEAR(requests.front().point.z, enemy->transform()->position().z + 45.0f, 1e-3f);
    EXPECT_EQ(onShipLayer->health.currentHealth, 10000) << "the explosion's mask is one layer";
}

TEST(SkipBombNumbers, TheFalloffAndTheClipsWaitRoundHalvesToEven) {
    struct Damage {
        float distance;
        int damage;
    };
    // 1 - 30/200 gives 2975 exactly; 199.9 away is under the floor.
    const Damage damages[] = {{0.0f, 3500}, {30.0f, 2975}, {100.0f, 1750}, {160.0f, 700},
                              {199.9f, 500}, {250.0f, 500}};
    // At 160 the formula gives 3500 * 0.2 = 700, still above the floor. At 250 the factor is
    // negative, and the floor keeps the result at 500 instead of turning damage into healing.
    for (const Damage& d : damages) {
        EXPECT_EQ(SkipBombPlaneSequence::FalloffDamage(d.distance), d.damage) << d.distance;
    }
    struct Wait {
        float clip;
        int64_t milliseconds;
    };
    // Both fractions are exact in binary, so they are true ties: 0.0625 s is 62.5 ms and goes down
    // to the even 62, while 0.1875 s is 187.5 ms and goes up to the even 188. Rounding halves up
    // would give 63 for the first.
    const Wait waits[] = {{6.0f, 6000}, {0.0f, 0}, {0.0625f, 62}, {0.1875f, 188}};
    for (const Wait& w : waits) {
        EXPECT_EQ(SkipBombPlaneSequence::ClipMilliseconds(w.clip), w.milliseconds) << w.clip;
    }
}

} // namespace
} // namespace Game::Player::SkipBombAbility_test
