/*
 * Plays whole guidances in a headless mission and checks what a player would notice: the
 * projectile's motion, the live camera, the HUD and gun switches, and what comes back afterwards.
 * GuidanceRig builds the project and mission containers, starts a level and records switch signals
 * in a journal. A test then fires a shot, sets the stick and steps frames, since steering and
 * camera work advance only with the frames. Shots start along +z from just ahead of the boat, and
 * the turn and range figures rest on that. Hits and level ends are sent as signals, not produced
 * by physics or mission flow.
 */
#include "game/battle/player/guidance/ProjectileGuidanceController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/GuidedMissileScreenProperties.h"
#include "game/battle/player/guidance/ProjectileGuidanceElementsWrapper.h"
#include "game/battle/player/input/InputProviderHandler.h"
#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/testing/PlayerMissionRig.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player::ProjectileGuidanceController_test {
namespace {

using Env = LevelEnvironmentType;
using Testing::FakeGuidedMissileScreen;
using Testing::FakeJoystickPanel;
using Weapons::IProjectile;

// Registers a prefab whose root carries the given screen component, then describes it to the UI
// framework under the same name. Register has to come before Get, which looks the prefab up by
// that name.
template <class TScreen>
Lumarth::UIFramework::ScreenInfo Template(engine::Engine& engine, const std::string& name) {
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<TScreen>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

engine::Vector3 Velocity(IProjectile* projectile) {
    return projectile->Rigidbody()->velocity();
}
float Speed(IProjectile* projectile) {
    return glm::length(Velocity(projectile));
}
float Height(IProjectile* projectile) {
    return projectile->Rigidbody()->position().y;
}
// Degrees from a to b about the world's up axis, positive to the right.
float TurnedBy(engine::Vector3 a, engine::Vector3 b) {
    // Headings are measured from +z towards +x, so from (0, 0, 1) to (1, 0, 0) gives 90 - 0 = 90.
    // The difference is not wrapped: a turn from 170 to -170 reads -340, not 20. Compare only
    // headings that stay clear of straight back, as shots fired along +z and turned by some 40
    // degrees do.
    return glm::degrees(std::atan2(b.x, b.z) - std::atan2(a.x, a.z));
}

// The player's mission with the guidance as the mission installer binds it:
// the shipped boat and its launcher, the project's screens (a fake joystick
// and a fake guided-missile screen), the input providers and the cameras.
// Journal: the guns' and the cinematic HUD's switches, in order.
class GuidanceRig {
public:
    // The two hooks and the camera templates must be in place before Start, because the containers
    // are resolved from right after it. Passing false for withInputProviders leaves the guidance
    // with no stick to read.
    explicit GuidanceRig(Env environment = Env::Regular, bool withInputProviders = true) {
        rig.projectExtras = [this, withInputProviders](kit::DiContainer& project) {
            Core::ProjectSignals::DeclareSignals(project);
            // The fakes join the panel layer's list before BuildUIFrame turns these settings into
            // the frame; added later, they would not be part of what it is built from.
            for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
                if (layer.Name == Core::GameUISettings::PanelLayer) {
                    layer.Screens.push_back(Template<FakeJoystickPanel>(rig.engine, "Fake.Joystick"));
                    layer.Screens.push_back(Template<FakeGuidedMissileScreen>(rig.engine, "Fake.GuidedMissile"));
                }
            }
            Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
            // The frame has to outlive a scene change, since one test unloads the mission and
            // plays it again with the same UI.
            engine::Object::DontDestroyOnLoad(frame->gameObject());
            project.BindInstance(*frame);
            project.BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
            if (withInputProviders) {
                project.BindInterfacesAndSelfTo<InputProviderHandler>().AsSingle().NonLazy();
            }
        };
        rig.missionExtras = [](kit::DiContainer& mission) {
            mission.BindInterfacesAndSelfTo<ProjectileGuidanceController, Core::IInitializableAfterConfig>()
                .AsSingle()
                .NonLazy();
        };
        ProjectileGuidanceElementsWrapper::RegisterTemplates(rig.engine);
        rig.Start();
        ui = &rig.project.Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        guidance = &rig.mission->Resolve<ProjectileGuidanceController>();
        cameras = &rig.project.Resolve<VirtualCameraController>();
        kit::SignalBus& bus = rig.Bus();
        // Gun toggles can come from other requesters, so only the guidance's own are recorded. The
        // cinematic switch below has no such filter: a toggle from anywhere would show up in the
        // journal and fail the tests that compare it whole.
        listening.Add(bus.Subscribe<Weapons::PlayerGunSystemsToggleRequestSignal>(
            [this](const Weapons::PlayerGunSystemsToggleRequestSignal& s) {
                if (s.Requester == guidance) {
                    journal.push_back(s.IsEnabled ? "guns on" : "guns off");
                }
            }));
        listening.Add(bus.Subscribe<CoreSignals::ToggleCinematicUISignal>(
            [this](const CoreSignals::ToggleCinematicUISignal& s) {
                journal.push_back(s.Enable ? "cinematic on" : "cinematic off");
            }));
        // Copies the projectile pointers out of the signal. Fire reads this list as soon as the
        // ammunition has fired, so it relies on the signal being delivered within that call.
        listening.Add(bus.Subscribe<Weapons::IAmmoFiredSignal>([this](const Weapons::IAmmoFiredSignal& s) {
            lastShot.assign(s.Projectiles().begin(), s.Projectiles().end());
        }));
        // The level starts only after the listeners are in place, so a switch made by mistake
        // during the start would be in the journal too. The two frames let the level get going
        // before a test fires.
        config = rig.Mission(environment);
        rig.Play(*config);
        rig.Step(2);
    }
    // Drops the subscriptions while the bus and the members that their handlers write through the
    // captured this are still alive.
    ~GuidanceRig() { listening.Clear(); }

    // A shot of that ammunition from the launcher, straight ahead from in
    // front of the boat; its projectiles.
    std::vector<IProjectile*> Fire(const std::string& ammoId = "GuidedTorpedo") {
        Weapons::AmmoBlueprint* blueprint = Blueprint(ammoId);
        Weapons::IGunController* gun = rig.Guns().Current();
        EXPECT_NE(gun, nullptr);
        Weapons::Ammo* ammo = blueprint->GetInstance(Weapons::OwnerRef(gun->ControlledGun()));
        // Starting 10 ahead keeps the shot in front of the boat. Outside the underwater
        // environment the height is set to 0 whatever the boat's own height; under water the shot
        // starts at the boat's depth. The identity rotation sends it along +z.
        engine::Vector3 at = Vehicle()->transform()->position() + engine::Vector3(0.0f, 0.0f, 10.0f);
        if (rig.Vehicle().VehicleEnvironmentType() != Env::Underwater) {
            at.y = 0.0f;
        }
        ammo->transform()->SetPosition(at);
        ammo->transform()->SetRotation(engine::Rotations::identity);
        // Emptied first, so a shot that reports no projectiles returns an empty list and not the
        // previous shot's.
        lastShot.clear();
        ammo->Fire();
        return lastShot;
    }
    Weapons::AmmoBlueprint* Blueprint(const std::string& ammoId) {
        Weapons::AmmoBlueprint* blueprint = nullptr;
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. An unknown id fails the test here and the function still returns what the lookup
        // left, null at the start.
        EXPECT_TRUE(rig.mission->Resolve<Weapons::Arsenal>().AmmoHandler().TryGetBlueprint(ammoId, blueprint));
        return blueprint;
    }
    // The triple torpedo, made guided with the guided torpedo's limits.
    void GuideTheTripleTorpedo() {
        // Changes the blueprint's data in place through the reference, so it has to be called
        // before the triple torpedo is fired. Both settings are needed: ammunition marked as
        // guided but lacking parameters flies unguided.
        Weapons::AmmoBlueprintData& triple = Blueprint("TripleTorpedo")->ObjectData();
        triple.IsGuided = true;
        triple.GuidedAmmoParameters = Blueprint("GuidedTorpedo")->ObjectData().GuidedAmmoParameters;
    }

    // The deflection stays as set until the next call, so one call steers through all the frames
    // stepped after it.
    void Stick(engine::Vector2 input) { Joystick()->input = input; }
    FakeJoystickPanel* Joystick() {
        Core::UI::IJoystickPanel* panel = nullptr;
        return ui->TryGetScreen(panel) ? dynamic_cast<FakeJoystickPanel*>(panel) : nullptr;
    }
    FakeGuidedMissileScreen* Screen() {
        Core::UI::IGuidedMissileScreen* screen = nullptr;
        return ui->TryGetScreen(screen) ? dynamic_cast<FakeGuidedMissileScreen*>(screen) : nullptr;
    }
    bool ScreenOpen() { return ui->IsOpen<Core::UI::IGuidedMissileScreen>(); }
    PlayerVehicle* Vehicle() { return dynamic_cast<PlayerVehicle*>(rig.Vehicle().PlayerVehicle); }
    VirtualCamera* GuidanceCamera() {
        return ProjectileGuidanceElementsWrapper::GetInstance()->GetCameraInstance();
    }
    std::string LiveCamera() {
        VirtualCamera* active = cameras->ActiveCamera();
        return active != nullptr ? active->CameraName() : "none";
    }
    // Reports a hit with a single contact at the given point, without any physical contact taking
    // place. The signal carries a pointer to the local collision, which is valid only during this
    // call, so listeners must copy what they want to keep.
    void Collide(IProjectile* projectile, engine::Vector3 at) {
        engine::Collision collision;
        engine::ContactPoint contact;
        contact.point = at;
        collision.contacts.push_back(contact);
        rig.Bus().AbstractFire(Weapons::ProjectileCollisionSignal(projectile, &collision));
    }
    void Step(int frames = 1) { rig.Step(frames); }
    // Rounds instead of cutting off, because a float quotient can land just under a whole number
    // and lose a frame. A frame is 0.02 s, so 1.2 s becomes 60 frames.
    void StepSeconds(float seconds) { rig.Step(static_cast<int>(std::lround(seconds / Weapons::Testing::PlayerMissionRig::Frame))); }
    bool Controls(IProjectile* projectile) {
        // ControlledProjectiles returns a fresh vector on each call, so it is kept in a local:
        // begin and end must belong to the same one.
        const auto controlled = guidance->ControlledProjectiles();
        return std::find(controlled.begin(), controlled.end(), projectile) != controlled.end();
    }

    // Declared first and so destroyed last, after the settings, the config and the subscriptions
    // that were used with it.
    Weapons::Testing::PlayerMissionRig rig;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    Core::UIManager* ui = nullptr;
    ProjectileGuidanceController* guidance = nullptr;
    VirtualCameraController* cameras = nullptr;
    std::shared_ptr<MissionConfig> config;
    std::vector<IProjectile*> lastShot;
    std::vector<std::string> journal;
    kit::CompositeDisposable listening;
};

using Journal = std::vector<std::string>;

// Follows one guidance from the shot to its end by range. The journal shows the nesting: guns off,
// then the cinematic HUD on, and at the end the reverse order.
TEST(ProjectileGuidance, AGuidedShotTakesOverTheViewAndTheGunsUntilItLeavesTheRange) {
    GuidanceRig rig;
    const std::string playerCamera = rig.LiveCamera();
    // Without this check, the comparison at the end could pass with "none" on both sides.
    ASSERT_NE(playerCamera, "none");
    const std::vector<IProjectile*> shot = rig.Fire();
    ASSERT_EQ(shot.size(), 1u);
    rig.Step();
    EXPECT_TRUE(rig.guidance->IsGuiding());
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on"}));
    ASSERT_TRUE(rig.ScreenOpen());
    auto props = std::dynamic_pointer_cast<Core::UI::GuidedMissileScreenProperties>(rig.Screen()->PropertiesBase());
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->MainProjectile, shot[0]);
    EXPECT_EQ(props->GuidanceCamera.Get(), rig.GuidanceCamera());
    EXPECT_EQ(props->InputProvider, rig.Joystick());
    EXPECT_FLOAT_EQ(props->GuidedAmmoParameters.VelocityInterval.y, 27.0f);

    // Gives the view 1.2 s to pass to the guidance camera before the live camera and its lens are
    // checked.
    rig.Step(60);
    EXPECT_EQ(rig.LiveCamera(), rig.GuidanceCamera()->CameraName());
    EXPECT_FLOAT_EQ(rig.GuidanceCamera()->VCam()->lens.fieldOfView, 90.0f);
    EXPECT_EQ(rig.rig.project.Resolve<VirtualCameraController>().CameraBrain()->updateMethod,
              engine::CameraBrainUpdateMethod::LateUpdate);
    ASSERT_TRUE(rig.Controls(shot[0]));
    // The camera's target rides with the projectile.
    EXPECT_LT(engine::Vectors::Distance(rig.guidance->CameraTarget()->position(), shot[0]->Rigidbody()->position()),
              1.0f);

    // 750 from where the boat fired, on the horizontal plane.
    engine::Vector3 far = rig.Vehicle()->transform()->position() + engine::Vector3(0.0f, 0.0f, 751.0f);
    // Keeping the projectile's own height makes the move purely horizontal, the plane on which
    // range is measured. 751 squared is 564001, just over the limit of 562500. The boat's present
    // position stands for the firing point, which holds as long as the boat has not moved since.
    far.y = shot[0]->Rigidbody()->position().y;
    shot[0]->Rigidbody()->SetPosition(far);
    // The first frame only lets the projectile go. The closing of the screen and the switches back
    // are checked after three more.
    rig.Step();
    EXPECT_FALSE(rig.Controls(shot[0]));
    rig.Step(3);
    EXPECT_FALSE(rig.guidance->IsGuiding());
    EXPECT_FALSE(rig.ScreenOpen());
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on", "cinematic off", "guns on"}));
    EXPECT_FLOAT_EQ(rig.GuidanceCamera()->VCam()->lens.fieldOfView, 90.0f) << "no exit zoom without a hit";
    EXPECT_EQ(rig.rig.project.Resolve<VirtualCameraController>().CameraBrain()->updateMethod,
              engine::CameraBrainUpdateMethod::SmartUpdate);
    rig.Step(120);
    EXPECT_EQ(rig.LiveCamera(), playerCamera) << "the player's camera is back";
}

TEST(ProjectileGuidance, AboveWaterTheStickSetsTheSpeedAndTurnsTheShot) {
    struct Case {
        float stickY;
        float speed;
        float ratio;
    };
    // The stick maps onto the torpedo's speeds from 9 to 27: centred, it gives 9 + 0.5 * 18 = 18.
    // The ratio shown on the screen is (speed - 9) / 18, so 18 shows as 0.5.
    for (const Case& c : {Case{1.0f, 27.0f, 1.0f}, Case{-1.0f, 9.0f, 0.0f}, Case{0.0f, 18.0f, 0.5f}}) {
        SCOPED_TRACE(c.stickY);
        GuidanceRig rig;
        IProjectile* torpedo = rig.Fire()[0];
        rig.Step();
        rig.Stick({0.0f, c.stickY});
        // Three seconds are eight times SpeedSmoothTime, enough for the smoothed speed to settle
        // within the tolerance.
        rig.StepSeconds(3.0f);
        EXPECT_NEAR(Speed(torpedo), c.speed, 0.2f);
        EXPECT_NEAR(rig.Screen()->velocityRatio, c.ratio, 0.02f);
        // The yaw rate is the limit at full deflection, to either side.
        const engine::Vector3 before = Velocity(torpedo);
        // The forward deflection is kept, so only the heading changes. The same 40 degrees are
        // expected in all three cases, which shows that the turn rate does not depend on speed.
        rig.Stick({1.0f, c.stickY});
        rig.StepSeconds(1.0f);
        EXPECT_NEAR(TurnedBy(before, Velocity(torpedo)), 40.0f, 2.0f);
        EXPECT_NEAR(Velocity(torpedo).y, 0.0f, 1e-3f) << "no pitch above water";
    }
}

TEST(ProjectileGuidance, UnderwaterTheSpeedIsFixedAndTheShotKeepsWithinItsHeightBand) {
    for (const float stickY : {1.0f, -1.0f}) {
        SCOPED_TRACE(stickY);
        GuidanceRig rig(Env::Underwater);
        IProjectile* torpedo = rig.Fire()[0];
        rig.Step();
        rig.Stick({0.0f, stickY});
        // Both start outside the band from -150 to -20, on the far side, so the first height read
        // replaces them.
        float highest = -1000.0f;
        float lowest = 1000.0f;
        // 1000 frames are 20 s. At 13.5 the torpedo covers at most 270 in that time, well inside
        // the range of 750, so leaving the loop early would mean it was let go for another reason.
        for (int frame = 0; frame < 1000 && rig.Controls(torpedo); ++frame) {
            rig.Step();
            highest = std::max(highest, Height(torpedo));
            lowest = std::min(lowest, Height(torpedo));
            // The first frames are left out while the speed comes to its fixed value: 9 + 0.25 *
            // 18 = 13.5.
            if (frame > 5) {
                ASSERT_NEAR(Speed(torpedo), 13.5f, 0.05f) << "a quarter of the way from 9 to 27, frame " << frame;
            }
        }
        ASSERT_TRUE(rig.Controls(torpedo)) << "steered for the whole 20 s";
        // Under water the screen gets a constant 0.5. It does not follow from the speed, which by
        // the formula used above water would give 0.25.
        EXPECT_FLOAT_EQ(rig.Screen()->velocityRatio, 0.5f);
        EXPECT_LE(highest, ProjectileGuidanceController::UnderwaterSurfaceHeight + 0.01f);
        EXPECT_GE(lowest, ProjectileGuidanceController::UnderwaterBottomHeight - 0.01f);
        // It ends at the band's edge it was steered to, levelled out there.
        const float edge = stickY > 0.0f ? ProjectileGuidanceController::UnderwaterSurfaceHeight
                                         : ProjectileGuidanceController::UnderwaterBottomHeight;
        EXPECT_NEAR(Height(torpedo), edge, 1.0f);
        EXPECT_NEAR(Velocity(torpedo).y, 0.0f, 0.5f);
        EXPECT_FLOAT_EQ(rig.GuidanceCamera()->Current().followOffset.y, 2.25f);
    }
}

TEST(ProjectileGuidance, WhenTheFirstOfATripleShotHitsAllAreLetGoAndTheCameraZoomsOutOnTheImpact) {
    GuidanceRig rig;
    rig.GuideTheTripleTorpedo();
    const std::vector<IProjectile*> shot = rig.Fire("TripleTorpedo");
    ASSERT_EQ(shot.size(), 3u);
    rig.Step(30);
    ASSERT_EQ(rig.guidance->ControlledProjectiles(), shot);
    engine::Vector3 middle(0.0f);
    for (IProjectile* torpedo : shot) {
        middle += torpedo->Rigidbody()->position() / 3.0f;
    }
    EXPECT_LT(engine::Vectors::Distance(rig.guidance->CameraTarget()->position(), middle), 1.0f)
        << "the camera follows the shot's middle";

    const engine::Vector3 impact = shot[0]->Rigidbody()->position() + engine::Vector3(0.0f, 0.0f, 2.0f);
    rig.Collide(shot[0], impact);
    // Checked before any frame is stepped: the ratio drops to zero while the collision signal is
    // being handled, not in the next steering frame.
    EXPECT_FLOAT_EQ(rig.Screen()->velocityRatio, 0.0f);
    rig.Step();
    // A hit is kept as an index. Once the first projectile is removed, the second moves to index 0
    // and matches as well, then the third, so one frame empties the list.
    EXPECT_TRUE(rig.guidance->ControlledProjectiles().empty()) << "the others moved into the hit's place";
    rig.Step(2);
    EXPECT_EQ(rig.guidance->CameraTarget()->position(), impact);
    rig.StepSeconds(1.0f);
    // About halfway through the two-second zoom from 90 down to 50. The bounds only ask that it
    // has left one end and not yet reached the other, so the easing may change.
    const float zooming = rig.GuidanceCamera()->VCam()->lens.fieldOfView;
    EXPECT_GT(zooming, 50.5f);
    EXPECT_LT(zooming, 89.5f);
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on"})) << "the guns wait for the zoom";
    // Brings the time since the hit to about 2.26 s, past ExitSeconds, so the zoom has finished
    // and the switches back have been made.
    rig.StepSeconds(1.2f);
    EXPECT_NEAR(rig.GuidanceCamera()->VCam()->lens.fieldOfView, 50.0f, 0.01f);
    EXPECT_NEAR(rig.GuidanceCamera()->Current().followOffset.z, -60.0f, 0.01f);
    EXPECT_FLOAT_EQ(rig.GuidanceCamera()->Current().followOffset.y, 5.0f);
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on", "cinematic off", "guns on"}));
    EXPECT_FALSE(rig.guidance->IsGuiding());
}

TEST(ProjectileGuidance, WhenTheThirdOfATripleShotHitsOnlyItIsLetGo) {
    GuidanceRig rig;
    rig.GuideTheTripleTorpedo();
    const std::vector<IProjectile*> shot = rig.Fire("TripleTorpedo");
    rig.Step(10);
    // The last index has nothing behind it to move into its place, so here the other two stay
    // under control.
    rig.Collide(shot[2], shot[2]->Rigidbody()->position());
    rig.Step();
    EXPECT_EQ(rig.guidance->ControlledProjectiles(), (std::vector<IProjectile*>{shot[0], shot[1]}));
    // A report of something the guidance does not steer changes nothing.
    rig.Collide(shot[2], shot[2]->Rigidbody()->position());
    rig.Step(10);
    EXPECT_EQ(rig.guidance->ControlledProjectiles().size(), 2u);
    rig.Stick({1.0f, 1.0f});
    const engine::Vector3 before = Velocity(shot[1]);
    // Half a second at 40 degrees per second is about 20 degrees; 15 leaves room for the start of
    // the turn.
    rig.StepSeconds(0.5f);
    EXPECT_GT(TurnedBy(before, Velocity(shot[1])), 15.0f) << "still steered";
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on"}));
}

TEST(ProjectileGuidance, AGuidedShotDuringAGuidanceFliesUnguided) {
    GuidanceRig rig;
    IProjectile* first = rig.Fire()[0];
    rig.Step(5);
    IProjectile* second = rig.Fire()[0];
    rig.Step();
    EXPECT_TRUE(rig.Controls(first));
    EXPECT_FALSE(rig.Controls(second));
    // Both torpedoes still fly along +z at this point, so the second one's velocity serves as the
    // starting heading for both.
    const engine::Vector3 before = Velocity(second);
    rig.Stick({1.0f, 1.0f});
    rig.StepSeconds(1.0f);
    EXPECT_NEAR(TurnedBy(before, Velocity(second)), 0.0f, 0.5f);
    EXPECT_GT(TurnedBy(before, Velocity(first)), 30.0f);
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on"}));
    // The first projectile reaches the screen in the properties it is opened with. This field of
    // the fake stays null unless the screen is handed a projectile while already open.
    EXPECT_EQ(rig.Screen()->mainProjectile, nullptr) << "the open screen was not told of the second";
}

TEST(ProjectileGuidance, ALevelEndDuringTheGuidanceGivesTheViewAndTheGunsBack) {
    GuidanceRig rig;
    const std::string playerCamera = rig.LiveCamera();
    IProjectile* torpedo = rig.Fire()[0];
    rig.Step(60);
    // The guidance camera must be live before the level ends, or its handing back would not be
    // tested.
    ASSERT_EQ(rig.LiveCamera(), rig.GuidanceCamera()->CameraName());
    rig.rig.project.Resolve<kit::SignalBus>().Fire(Core::LevelEndedSignal(true, nullptr, LoseType::None, false));
    rig.Step(3);
    EXPECT_FALSE(rig.Controls(torpedo));
    EXPECT_FALSE(rig.guidance->IsGuiding());
    EXPECT_FALSE(rig.ScreenOpen());
    EXPECT_EQ(rig.journal, (Journal{"guns off", "cinematic on", "cinematic off", "guns on"}));
    rig.Step(120);
    EXPECT_EQ(rig.LiveCamera(), playerCamera);

    // The level is over: a guided shot now is not steered, until the next level.
    rig.Fire();
    rig.Step();
    EXPECT_FALSE(rig.guidance->IsGuiding());
    // The rig's guidance pointer, taken in its constructor, is used again after the replay. That
    // requires the same controller to serve both levels and to listen for shots again when the
    // second one starts.
    rig.rig.Unload();
    rig.rig.Play(*rig.config);
    rig.Step(2);
    rig.Fire();
    rig.Step();
    EXPECT_TRUE(rig.guidance->IsGuiding());
}

TEST(ProjectileGuidance, TheBodyIsHiddenWhileTheCameraIsInsideIt) {
    GuidanceRig rig;
    rig.Fire();
    rig.Step(60);
    PlayerVehicle* vehicle = rig.Vehicle();
    ASSERT_FALSE(vehicle->VisibleBodyColliders().empty());
    engine::Collider* hull = vehicle->VisibleBodyColliders().front();
    // The eye is the brain's output camera, the one that really renders, and not the virtual
    // camera that guides it.
    engine::Transform* eye = rig.cameras->CameraBrain()->OutputCamera()->transform();
    // Away from the camera, the body shows.
    vehicle->transform()->SetPosition(vehicle->transform()->position() + engine::Vector3(0.0f, 0.0f, -200.0f));
    rig.Step(2);
    ASSERT_FALSE(hull->bounds().Contains(eye->position()));
    ASSERT_TRUE(vehicle->IsVisible());
    const std::vector<engine::Collider*> colliders = vehicle->Colliders();

    // The boat moved around the camera.
    const engine::Vector3 offset = eye->position() - hull->bounds().center;
    vehicle->transform()->SetPosition(vehicle->transform()->position() + offset);
    rig.Step();
    ASSERT_TRUE(hull->bounds().Contains(eye->position()));
    EXPECT_FALSE(vehicle->IsVisible());
    EXPECT_EQ(vehicle->Colliders(), colliders) << "the colliders are left as they were";

    vehicle->transform()->SetPosition(vehicle->transform()->position() + engine::Vector3(0.0f, 0.0f, -200.0f));
    rig.Step(2);
    EXPECT_TRUE(vehicle->IsVisible());
}

TEST(ProjectileGuidance, WithoutAStickOrForUnguidedAmmunitionNothingIsSwitched) {
    {
        // The inner block destroys this rig before the next is built, as both work with the one
        // ProjectileGuidanceElementsWrapper that GetInstance returns.
        GuidanceRig rig(Env::Regular, false);
        rig.Fire();
        rig.Step(5);
        EXPECT_FALSE(rig.guidance->IsGuiding());
        EXPECT_TRUE(rig.journal.empty());
        EXPECT_FALSE(rig.ScreenOpen());
    }
    GuidanceRig rig;
    rig.Fire("BasicTorpedo");
    rig.Step(5);
    EXPECT_FALSE(rig.guidance->IsGuiding());
    EXPECT_TRUE(rig.journal.empty());
    // Guided ammunition without its limits is not guided either.
    Weapons::AmmoBlueprintData& guided = rig.Blueprint("GuidedTorpedo")->ObjectData();
    // IsGuided stays true here, so this covers the missing parameters alone.
    guided.GuidedAmmoParameters.reset();
    rig.Fire();
    rig.Step(5);
    EXPECT_FALSE(rig.guidance->IsGuiding());
    EXPECT_TRUE(rig.journal.empty());
}

TEST(ProjectileGuidance, SmallRules) {
    // One height above the band, one below it and one inside, which must come back unchanged.
    EXPECT_FLOAT_EQ(ProjectileGuidanceController::HandleHeight(0.0f), -20.0f);
    EXPECT_FLOAT_EQ(ProjectileGuidanceController::HandleHeight(-200.0f), -150.0f);
    EXPECT_FLOAT_EQ(ProjectileGuidanceController::HandleHeight(-42.0f), -42.0f);
    EXPECT_EQ(ProjectileGuidanceController::FindMaxLifeTimeProjectile({}), nullptr);
}

} // namespace
} // namespace Game::Player::ProjectileGuidanceController_test
