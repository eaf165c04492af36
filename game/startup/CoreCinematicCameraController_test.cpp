/*
 * Runs the torpedo camera controller inside a mission run and checks when a shot starts, how it
 * moves the follow point, lens and time scale, and how it ends. A rig struct builds the scene,
 * injects the controller and writes the shot's signals into a journal. Tests add ships first, then
 * start the level, fire a shot request, and drive it on with collisions, kills, end requests or
 * stepped time. Signals are handled while they are being fired, so the journal can be compared
 * right after a call. The engine's time scale is global state shared between tests, which is why
 * the rig puts it back when destroyed.
 */
#include "game/battle/mission/CoreCinematicCameraController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vectors.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/render/RigOrbitalTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/weapons/projectiles/ITorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/projectiles/Torpedo.h"
#include "game/battle/weapons/testing/TestShip.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/startup/testing/MissionRunRig.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::testing::CoreCinematicCameraController_test {
namespace {

using Env = LevelEnvironmentType;

// Answers the ship the test puts on the torpedo's course.
class CourseOfTheTest final : public Weapons::ITorpedoTrajectoryCalculator {
public:
    void Calculate(Weapons::Torpedo&, std::function<void()>) override {}
    // Reports false while no ship is set, so a shot keeps its own target unless a test assigns
    // onCourse.
    bool TryGetShipOnTorpedoTrajectory(const Weapons::Torpedo&, Units::Ship*& ship) override {
        ship = onCourse;
        return ship != nullptr;
    }
    void Setup(std::span<Units::CoreGameUnit* const>) override {}
    Units::Ship* onCourse = nullptr;
};

// The mission run with the torpedo camera's rig in a scene of its own (the
// engine's active one, whose brain films through the battle camera): the
// rig root at an authored place off the origin, the follow point under it,
// the droplets, the jolt source and the torpedo camera, switched off.
//
// Journal: the shot's signals, in the order they came.
struct CinematicRig {
    static constexpr float Dt = MissionRunRig::Dt;
    inline static const engine::Vector3 RootPlace{5.0f, 2.0f, -3.0f};

    // Each entry of `chunks` becomes one chunk of the mission, in order, so three entries make a
    // mission of three levels. The order inside matters: the scene is built and active before the
    // controller is looked up, the controller is injected before its cameras are read, and the
    // listeners come last.
    explicit CinematicRig(std::vector<Env> chunks = {Env::Regular})
        : run({}, [this](kit::DiContainer& mission) {
              kit::DeclareSignalWithInterfaces<Weapons::ProjectileCollisionSignal, Weapons::IProjectileCollisionSignal>(
                  mission);
              mission.BindInstance<Weapons::ITorpedoTrajectoryCalculator>(course);
              mission.Bind<VirtualCameraController>().AsSingle().NonLazy();
          }) {
        // The list is captured by copy because this function is stored in the run and called after
        // the constructor's parameter is gone.
        run.missions.next = [chunks](Core::MissionProgressType type) {
            std::shared_ptr<MissionConfig> mission =
                ScriptedMissions::Make(type, static_cast<int>(chunks.size()));
            for (size_t i = 0; i < chunks.size(); ++i) {
                mission->GetChunk(static_cast<int32_t>(i))->RuntimeConfig->LevelConfig.EnvironmentType = chunks[i];
            }
            return mission;
        };
        engine::Engine& engine = run.bed.Engine();
        engine.Scenes().RegisterScene("CinematicTest", [](engine::Scene) {
            engine::GameObject* battle = engine::GameObject::Create("MissionCamera");
            battle->AddComponent<engine::Camera>();
            battle->AddComponent<engine::CameraBrain>();
            VirtualCameraSetup{}.Create("BattleCamera");
            engine::GameObject* root = engine::GameObject::Create("CinematicCamera");
            root->transform()->SetPosition(RootPlace);
            engine::GameObject* follow = engine::GameObject::Create("TorpedoFollowPoint", root->transform());
            engine::GameObject* droplets = engine::GameObject::Create("WaterDroplets", root->transform());
            droplets->SetActive(false);
            auto* impulse = root->AddComponent<engine::CameraImpulseSource>();
            // The height 1.0 and depth -2.0 are deliberately not 0, so a test can see both return
            // to 0 after a shot while the sideways 1.5 stays.
            VirtualCamera* torpedoCamera = VirtualCameraSetup{.followOffset = {1.5f, 1.0f, -2.0f},
                                                              .fieldOfView = 80.0f,
                                                              .enabled = false,
                                                              .orbitalBody = true,
                                                              .follow = follow->transform()}
                                               .Create("TorpedoCamera");
            auto* cinematic = root->AddComponent<CoreCinematicCameraController>();
            cinematic->_moveToTargetObj = follow->transform();
            cinematic->_waterDroplets = droplets;
            cinematic->_impulseSource = impulse;
            cinematic->_torpedoFollowCam = torpedoCamera;
        });
        // Loaded beside the scenes the run already has and given a frame before it becomes the
        // active one.
        engine.Scenes().LoadScene("CinematicTest", engine::LoadSceneMode::Additive);
        run.Step();
        engine.Scenes().SetActiveScene(engine.Scenes().GetSceneByName("CinematicTest"));
        camera = engine::Object::FindObjectOfType<CoreCinematicCameraController>(true);
        EXPECT_NE(camera, nullptr);
        // This scene has no context object of its own to inject its components, so the controller
        // gets the mission's container by hand.
        camera->Inject(*run.mission);
        cameras = &run.mission->Resolve<VirtualCameraController>();
        torpedoCamera = camera->_torpedoFollowCam.Get();
        followPoint = camera->_moveToTargetObj.Get();
        // One torpedo serves every shot of a rig; Shoot only moves it.
        torpedo = engine::GameObject::Create("Torpedo_0")->AddComponent<Weapons::Torpedo>();

        kit::SignalBus& bus = *run.missionBus;
        // The on/off, hit/miss flags go into the text, so comparing the whole journal also proves
        // that no further signal of these four kinds arrived.
        listeners.Add(bus.Subscribe<CoreSignals::ToggleCinematicUISignal>(
            [this](const CoreSignals::ToggleCinematicUISignal& s) { Note(s.Enable ? "CinematicUI(on)" : "CinematicUI(off)"); }));
        listeners.Add(bus.Subscribe<CoreSignals::KillCamEndedSignal>([this] { Note("KillCamEnded"); }));
        listeners.Add(bus.Subscribe<CoreSignals::PlayNearMissSignal>(
            [this](const CoreSignals::PlayNearMissSignal& s) { Note(s.IsMiss ? "NearMiss(miss)" : "NearMiss(hit)"); }));
        listeners.Add(bus.Subscribe<CoreSignals::TriggerScreenFlashSignal>([this] { Note("ScreenFlash"); }));
    }
    // The listeners capture this rig and write to its journal, so they go first. A shot may leave
    // the time at 0.3 or 1.2 when a test stops in the middle of it, and the next test expects 1.
    ~CinematicRig() {
        listeners.Clear();
        SetTimeScale(1.0f);
    }

    void Note(std::string what) { journal.push_back(std::move(what)); }
    void Step(int frames = 1) { run.Step(frames); }
    // Game seconds, whatever the time scale.
    void StepGameSeconds(double seconds) {
        // The end is measured on the scaled clock, so the number of frames varies: at a scale of
        // 0.3 one game second takes about 3.3 times as many frames as at 1.
        const double until = engine::Time::time() + seconds;
        // The 1e-6 keeps a rounding error from costing one frame too many, and the cap on frames
        // ends the loop if the game clock stands still.
        for (int i = 0; i < 100000 && engine::Time::time() < until - 1e-6; ++i) {
            Step();
        }
    }
    static void SetTimeScale(float scale) {
        if (kit::MainLoop::Current() != nullptr) {
            engine::Time::SetTimeScale(scale);
        }
    }

    // An enemy hull with a collider, counted among the level's targets once
    // the level is loaded.
    Units::Ship* AddShip(const std::string& name, engine::Vector3 at, UnitType type = UnitType::Destroyer) {
        // The ship is only remembered here; StartLevel hands it to the units, so it has to be
        // added before that call to count as a target.
        Units::Ship* ship = Weapons::Testing::MakeTestShip(name, 100, 100);
        ship->CoreGameUnit()->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval,
                                                false);
        ship->transform()->SetPosition(at);
        // Collide reads the collider from the object it is given, so a ship that is to be hit
        // needs one.
        ship->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 6.0f, 20.0f});
        ships.push_back(ship);
        return ship;
    }
    // The mission started and its first level on, with the ships as its targets.
    void StartLevel() {
        // The ships join the units after the mission is requested but before the level is ongoing,
        // so that the level finds its targets when it begins.
        run.RequestMission();
        for (Units::Ship* ship : ships) {
            run.units->AddUnit(ship->CoreGameUnit());
        }
        ASSERT_TRUE(run.StepUntilOngoing()) << run.Problems();
        Step();
    }
    void Shoot(Units::Ship* target, engine::Vector3 torpedoAt) {
        // The torpedo must be in place before the request goes out, because the controller takes
        // the length of the shot from the distance between torpedo and target while handling it.
        torpedo->transform()->SetPosition(torpedoAt);
        run.missionBus->Fire(CoreSignals::KillCamRequestSignal(torpedo, target));
    }
    void Collide(engine::GameObject* with) {
        // The signal carries a pointer to this local, which is valid only during the fire below; a
        // listener must not keep it.
        engine::Collision collision;
        collision.collider = with->GetComponent<engine::Collider>();
        collision.gameObject = with;
        collision.transform = with->transform();
        run.missionBus->AbstractFire(Weapons::ProjectileCollisionSignal(torpedo, &collision));
    }
    // The health drops to 0 before the signal is sent, so listeners see a ship that is already
    // dead. The signal goes over the run's bus, whereas shot requests and collisions use the
    // mission's.
    void Kill(Units::Ship* ship) {
        ship->SetCurrentHealthPoints(0);
        run.bus->AbstractFire(Weapons::UnitDestroyedSignal(ship, Weapons::OwnerRef::Of(torpedo), nullptr));
    }
    // An empty name stands for no active camera at all.
    std::string LiveCamera() const {
        VirtualCamera* active = cameras->ActiveCamera();
        return active != nullptr ? active->CameraName() : std::string();
    }
    // Reads the torpedo camera's own lens, whichever camera is live.
    float FieldOfView() const { return torpedoCamera->VCam()->lens.fieldOfView; }
    // Parked means back under the rig root at local zero, within 0.0001. During the follow the
    // point is a child of the torpedo instead, so the parent alone tells the two states apart.
    bool FollowPointParked() const {
        return followPoint->parent() == camera->transform() &&
               engine::Vectors::Distance(followPoint->localPosition(), engine::Vectors::zero) < 1e-4f;
    }

    // Declared before the run, whose container is bound to this object: members are built in this
    // order and destroyed in reverse, so it outlives the container.
    CourseOfTheTest course;
    MissionRunRig run;
    CoreCinematicCameraController* camera = nullptr;
    VirtualCameraController* cameras = nullptr;
    VirtualCamera* torpedoCamera = nullptr;
    engine::Transform* followPoint = nullptr;
    Weapons::Torpedo* torpedo = nullptr;
    std::vector<Units::Ship*> ships;
    std::vector<std::string> journal;
    kit::CompositeDisposable listeners;
};

using Journal = std::vector<std::string>;

TEST(CinematicTorpedoCamera, OnlyShipsOtherThanTheRamDestroyerAndTheHospitalAreFilmed) {
    // Asked before a rig exists: a null ship is refused without needing a world.
    EXPECT_FALSE(CoreCinematicCameraController::IsEligibleForCinematic(nullptr));
    CinematicRig rig;
    struct Case {
        UnitType type;
        bool eligible;
    };
    // The order counts, since the shot further down picks the hospital as ships[3].
    const Case cases[] = {{UnitType::Destroyer, true},
                          {UnitType::Tanker, true},
                          {UnitType::Destroyer3_ram, false},
                          {UnitType::Hospital, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Units::Ship* ship = rig.AddShip("Ship", {0.0f, 0.0f, 300.0f}, c.type);
        EXPECT_EQ(CoreCinematicCameraController::IsEligibleForCinematic(ship), c.eligible);
    }
    rig.StartLevel();
    rig.Shoot(rig.ships[3], {0.0f, 0.0f, 0.0f});
    rig.Step(10);
    EXPECT_FALSE(rig.camera->CinematicWasStarted());
    EXPECT_EQ(rig.journal, Journal{}) << "a hospital ship is never filmed";
    EXPECT_EQ(rig.LiveCamera(), "BattleCamera");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The follow lasts base x (clamp((d - 180) / 320, 0, 1) + 0.25), the lens
// starts at 80 and the leading pause is 0.35 of it above water.
TEST(CinematicTorpedoCamera, TheFollowLastsLongerForAFartherTargetAndTheShotCutsToTheTorpedoCamera) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 600.0f});
    rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
    rig.StartLevel();
    EXPECT_FALSE(rig.torpedoCamera->VCam()->enabled()) << "switched off from the start";
    EXPECT_FLOAT_EQ(rig.camera->BaseFollowCamDuration(), 2.0f);
    struct Case {
        float distance;
        float duration;
    };
    // With a base of 2 s, 340 away gives (340 - 180) / 320 = 0.5, plus 0.25 is 0.75, so 1.5 s. At
    // 100 the fraction is negative and is held at 0, leaving 0.25 x 2 = 0.5 s; at 800 it is held
    // at 1, giving 2.5 s, the same as at 500.
    const Case cases[] = {{100.0f, 0.5f}, {180.0f, 0.5f}, {340.0f, 1.5f}, {500.0f, 2.5f}, {800.0f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The cases share one rig, so each begins with an empty journal and ends its own shot
        // below to let the next one start from rest.
        rig.journal.clear();
        // Placed straight in front of the target along z, so the distance between them is exactly
        // the case's.
        rig.Shoot(target, target->transform()->position() - engine::Vector3(0.0f, 0.0f, c.distance));
        EXPECT_TRUE(rig.camera->CinematicWasStarted());
        EXPECT_NEAR(rig.camera->FollowCamDuration(), c.duration, 1e-4f);
        EXPECT_NEAR(rig.camera->LeadingPause(), 0.35f * c.duration, 1e-4f);
        EXPECT_FLOAT_EQ(rig.FieldOfView(), 80.0f);
        EXPECT_EQ(rig.journal, Journal{"CinematicUI(on)"});
        // The signals come at once, but the live camera is looked at only after a few frames.
        rig.Step(3);
        EXPECT_EQ(rig.LiveCamera(), "TorpedoCamera");
        // The end request closes the shot within the call: the interface is switched off first,
        // then the end is announced.
        rig.run.missionBus->Fire(CoreSignals::KillCamEndRequestSignal{});
        EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "CinematicUI(off)", "KillCamEnded"}));
        EXPECT_FALSE(rig.camera->CinematicWasStarted());
        EXPECT_TRUE(rig.FollowPointParked());
        const engine::Vector3 offset =
            rig.torpedoCamera->VCam()->GetStage<engine::RigOrbitalTransposer>()->followOffset;
        EXPECT_EQ(offset, engine::Vector3(1.5f, 0.0f, 0.0f)) << "the orbit's height and depth go back to 0";
    }
}

// The lens narrows after the leading pause, the follow point rides behind
// the torpedo and the game speeds up to 1.2; a miss ends the shot five game
// seconds later with the time back at 1.
TEST(CinematicTorpedoCamera, AMissIsToldAndFiveSecondsLaterTheShotEndsWithTimeAtItsPace) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
    rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
    rig.StartLevel();
    rig.Shoot(target, {0.0f, 0.0f, 60.0f}); // 340 away: 1.5 s
    const float lead = rig.camera->LeadingPause();
    EXPECT_NEAR(lead, 0.525f, 1e-4f);
    // Stops 0.05 s short of the pause's 0.525 s; the 0.4 s that follow reach about 0.35 s past it,
    // by when the speed-up has arrived at 1.2.
    rig.StepGameSeconds(lead - 0.05);
    EXPECT_TRUE(rig.FollowPointParked()) << "still in the leading pause";
    rig.StepGameSeconds(0.4);
    EXPECT_EQ(rig.followPoint->parent(), rig.torpedo->transform());
    // The offset is in the torpedo's own space: half a unit above it and ten behind.
    EXPECT_NEAR(rig.followPoint->localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(rig.followPoint->localPosition().z, -10.0f, 1e-4f);
    EXPECT_NEAR(engine::Time::timeScale(), 1.2f, 1e-4f);
    EXPECT_LT(rig.FieldOfView(), 80.0f);

    engine::GameObject* island = engine::GameObject::Create("Island");
    island->AddComponent<engine::BoxCollider>();
    // The island is no ship, so the contact is told as a miss.
    rig.Collide(island);
    EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "NearMiss(miss)"}));
    // The contact has already settled the shot, so the near-miss test is off and cannot report it
    // a second time.
    EXPECT_FALSE(rig.camera->IsCheckingNearMiss());
    // Together with the 0.2 s below this brackets the five-second wait: still filming at 4.9, over
    // by 5.1.
    rig.StepGameSeconds(4.9);
    EXPECT_TRUE(rig.camera->CinematicWasStarted());
    rig.StepGameSeconds(0.2);
    EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "NearMiss(miss)", "CinematicUI(off)", "KillCamEnded"}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a shot without a kill leaves no speed-up";
    EXPECT_TRUE(rig.FollowPointParked());
    // Further time shows that nothing of the ended shot is left to move the follow point or the
    // time scale again.
    rig.StepGameSeconds(3.0);
    EXPECT_TRUE(rig.FollowPointParked()) << "the shot's sequence is over";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(CinematicTorpedoCamera, AShotSkippedInItsLeadingPauseNeitherFollowsTheTorpedoNorSpeedsTheGameUp) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
    rig.StartLevel();
    rig.Shoot(target, {0.0f, 0.0f, 0.0f});
    // At 400 away the shot lasts 2 x (0.6875 + 0.25) = 1.875 s with a pause of about 0.66 s, and
    // the skip comes five frames into that pause.
    rig.Step(5);
    rig.run.missionBus->Fire(CoreSignals::KillCamEndRequestSignal{});
    // Longer than the whole 1.875 s shot, so a follow that had survived the skip would show by
    // now.
    rig.StepGameSeconds(3.0);
    EXPECT_TRUE(rig.FollowPointParked());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(rig.FieldOfView(), 80.0f);
}

TEST(CinematicTorpedoCamera, AHitOnTheTargetAHitOnAnotherShipAndAHitOnAnythingElseAreToldApart) {
    struct Case {
        const char* name;
        int hit; // 0 the target, 1 another ship, -1 a rock
        Journal told;
    };
    // A hit on a ship other than the target is told as neither hit nor miss, yet it still starts
    // the wait that ends the shot.
    const Case cases[] = {{"the target", 0, {"CinematicUI(on)", "NearMiss(hit)"}},
                          {"another ship", 1, {"CinematicUI(on)"}},
                          {"a rock", -1, {"CinematicUI(on)", "NearMiss(miss)"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case, as the first contact uses up the shot.
        CinematicRig rig;
        Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
        Units::Ship* other = rig.AddShip("Other", {30.0f, 0.0f, 400.0f});
        rig.StartLevel();
        rig.Shoot(target, {0.0f, 0.0f, 0.0f});
        rig.Step(2);
        engine::GameObject* rock = engine::GameObject::Create("Rock");
        rock->AddComponent<engine::BoxCollider>();
        rig.Collide(c.hit == 0 ? target->gameObject() : c.hit == 1 ? other->gameObject() : rock);
        EXPECT_EQ(rig.journal, c.told);
        // A second contact of the same shot is no longer heard.
        rig.Collide(rock);
        EXPECT_EQ(rig.journal, c.told);
        rig.StepGameSeconds(5.1);
        EXPECT_FALSE(rig.camera->CinematicWasStarted()) << "the return wait ends it";
        EXPECT_EQ(rig.journal.back(), "KillCamEnded");
    }
}

TEST(CinematicTorpedoCamera, ANearMissIsToldWithinTheBoundOnceTheTorpedoHasPassedTheTarget) {
    // The target 300 ahead of the rig root; the torpedo `fromTarget` away from
    // it and `past` farther from the root than the target is.
    struct Case {
        float fromTarget;
        float past;
        bool told;
    };
    // The first case meets both conditions and each of the others breaks one: 151 is too far from
    // the target, and 31 past it is not far enough.
    const Case cases[] = {{149.0f, 33.0f, true}, {151.0f, 33.0f, false}, {149.0f, 31.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromTarget) + " from the target, " + std::to_string(c.past) + " past");
        CinematicRig rig;
        const float r = 300.0f;
        Units::Ship* target = rig.AddShip("Target", CinematicRig::RootPlace + engine::Vector3(0.0f, 0.0f, r));
        rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
        rig.StartLevel();
        rig.Shoot(target, CinematicRig::RootPlace);
        const float fromRoot = r + c.past;
        // Finds the point that lies at both distances, with the root at 0 and the target at r on
        // the z axis. For 149 and 33, fromRoot is 333, so along = (110889 - 22201 + 90000) / 600,
        // about 297.8, and aside is about 149.0.
        const float along = (fromRoot * fromRoot - c.fromTarget * c.fromTarget + r * r) / (2.0f * r);
        const float aside = std::sqrt(fromRoot * fromRoot - along * along);
        rig.torpedo->transform()->SetPosition(CinematicRig::RootPlace + engine::Vector3(aside, 0.0f, along));
        // The near-miss test does not run on every frame, so the torpedo is held in place for the
        // controller's own interval.
        rig.Step(CoreCinematicCameraController::NearMissTestFrames);
        const Journal told = c.told ? Journal{"CinematicUI(on)", "NearMiss(miss)"} : Journal{"CinematicUI(on)"};
        EXPECT_EQ(rig.journal, told);
        // Telling the miss stops the test and starts the wait for the return; otherwise the test
        // goes on and nothing is pending.
        EXPECT_EQ(rig.camera->IsCheckingNearMiss(), !c.told);
        EXPECT_EQ(rig.camera->IsReturnPending(), c.told);
    }
}

TEST(CinematicTorpedoCamera, ATorpedoSweptOntoAnotherShipTurnsTheCameraToIt) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
    Units::Ship* other = rig.AddShip("Other", {40.0f, 0.0f, 420.0f});
    rig.StartLevel();
    rig.Shoot(target, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(rig.torpedoCamera->VCam()->lookAt.Get(), target->transform());
    // Set after the request, so the shot begins with its own target and only a later sweep can
    // change it.
    rig.course.onCourse = other;
    // The two steps bracket the first sweep: 0.9 s is before it and 1.1 s after.
    rig.StepGameSeconds(0.9);
    EXPECT_EQ(rig.camera->TargetShip(), target) << "the first sweep comes a second after the request";
    rig.StepGameSeconds(0.2);
    EXPECT_EQ(rig.camera->TargetShip(), other);
    EXPECT_EQ(rig.torpedoCamera->VCam()->lookAt.Get(), other->transform());
}

// The impact slows the game to 0.3 and lets it recover over 0.6 s; with
// targets left the player's view comes back five seconds later, on the last
// target the camera stays for the level's end.
TEST(CinematicTorpedoCamera, AKillPlaysTheImpactAndOnlyTheLastTargetKeepsTheCamera) {
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last target" : "a target with another left");
        CinematicRig rig;
        Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
        // The second ship is what makes the kill not the last one; it must be there before the
        // level starts.
        if (!last) {
            rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
        }
        rig.StartLevel();
        rig.Shoot(target, {0.0f, 0.0f, 0.0f});
        // Past the follow's lens, which would go on narrowing it.
        rig.StepGameSeconds(3.0);
        rig.Kill(target);
        // The flash and the slow-down happen inside the kill signal, before any frame; the
        // droplets are checked one frame later.
        EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "ScreenFlash"}));
        EXPECT_NEAR(engine::Time::timeScale(), 0.3f, 1e-4f);
        rig.Step();
        EXPECT_TRUE(rig.camera->_waterDroplets->activeSelf());
        // Just past the 0.6 s recovery, so the time must be exactly 1 again.
        rig.StepGameSeconds(0.7);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_NEAR(rig.FieldOfView(), 40.0f, 1e-3f);
        // With the 0.7 s before, this goes beyond the five-second wait: a shot with targets left
        // has ended, while the last one is still filming.
        rig.StepGameSeconds(5.0);
        EXPECT_EQ(rig.camera->CinematicWasStarted(), last);
        if (!last) {
            EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "ScreenFlash", "CinematicUI(off)", "KillCamEnded"}));
            EXPECT_FALSE(rig.camera->_waterDroplets->activeSelf());
        } else {
            EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "ScreenFlash"}));
        }
    }
}

TEST(CinematicTorpedoCamera, ALostLevelEndsTheRunningShotAtOnce) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
    rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
    rig.StartLevel();
    rig.Shoot(target, {0.0f, 0.0f, 0.0f});
    rig.StepGameSeconds(1.0);
    // Makes sure the speed-up was running; otherwise the final check for 1 would prove nothing.
    ASSERT_NEAR(engine::Time::timeScale(), 1.2f, 1e-4f);
    rig.run.EndLevel(false, LoseType::TorpedoFinished);
    EXPECT_EQ(rig.journal, (Journal{"CinematicUI(on)", "CinematicUI(off)", "KillCamEnded"}));
    EXPECT_FALSE(rig.camera->CinematicWasStarted());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// A level torn down in the middle of a shot takes the shot's sequence and
// speed-up with it.
TEST(CinematicTorpedoCamera, ALevelUnloadedMidShotLeavesTheTimeAtItsPace) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 600.0f});
    rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
    rig.StartLevel();
    rig.Shoot(target, {0.0f, 0.0f, 0.0f}); // 600 away: 2.5 s
    // The pause of this shot is 0.35 x 2.5 = 0.875 s, so the unload falls inside it.
    rig.StepGameSeconds(0.2);
    EXPECT_TRUE(rig.FollowPointParked());
    rig.run.bus->Fire(LevelUnloadRequestSignal(true));
    EXPECT_FALSE(rig.camera->CinematicWasStarted());
    // Outlasts the 2.5 s shot, so a sequence that had survived the unload would have moved the
    // follow point or the time.
    rig.StepGameSeconds(3.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(rig.FollowPointParked()) << "the follow never started";
}

// The wait for the player's view belongs to its shot: a shot skipped while
// it waits, and a new one fired, keeps the new one filming.
TEST(CinematicTorpedoCamera, AShotsReturnWaitEndsWithItsShot) {
    CinematicRig rig;
    Units::Ship* target = rig.AddShip("Target", {0.0f, 0.0f, 400.0f});
    rig.AddShip("Other", {300.0f, 0.0f, 600.0f});
    rig.StartLevel();
    rig.Shoot(target, {0.0f, 0.0f, 0.0f});
    rig.Step(2);
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->AddComponent<engine::BoxCollider>();
    rig.Collide(rock);
    ASSERT_TRUE(rig.camera->IsReturnPending());
    rig.StepGameSeconds(1.0);
    rig.run.missionBus->Fire(CoreSignals::KillCamEndRequestSignal{});
    EXPECT_FALSE(rig.camera->IsReturnPending());
    rig.Shoot(target, {0.0f, 0.0f, 0.0f});
    // The first shot's wait had 4 s left when it was skipped. Had it survived, it would have ended
    // the new shot within these 4.5 s, and the new shot has no contact to start a wait of its own.
    rig.StepGameSeconds(4.5);
    EXPECT_TRUE(rig.camera->CinematicWasStarted()) << "the first shot's wait is gone";
}

// Each underwater level puts the rig root the same distance below its
// authored place, clears the view to the underwater colour, adds a quarter
// second to the leading pause and follows from lower and farther back.
TEST(CinematicTorpedoCamera, EveryUnderwaterLevelPutsTheRigTheSameDistanceBelowItsPlace) {
    // Two underwater levels in a row show that the depth is taken from the authored place: the
    // root's y is 2 - 11 = -9 in both, not -20 in the second. The regular level then has to bring
    // it back to 2.
    CinematicRig rig({Env::Underwater, Env::Underwater, Env::Regular});
    // Every chunk has a target of its own.
    rig.run.world->enemiesPerLevel = 1;
    rig.StartLevel();
    engine::Camera* view = rig.camera->CurrentCamera();
    ASSERT_NE(view, nullptr);
    const engine::Vector3 below = CinematicRig::RootPlace - engine::Vector3(0.0f, 11.0f, 0.0f);
    struct Expected {
        engine::Vector3 root;
        engine::CameraClearFlags clear;
        bool goUp;
    };
    const Expected levels[] = {{below, engine::CameraClearFlags::SolidColor, false},
                               {below, engine::CameraClearFlags::SolidColor, false},
                               {CinematicRig::RootPlace, engine::CameraClearFlags::Skybox, true}};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        if (level > 0) {
            // Emptied so that the search below finds this level's start, not that of the level
            // before.
            rig.run.journal.clear();
            rig.run.EndLevel(true);
            for (int i = 0; i < 1200 && rig.run.FrameOf("LevelStarted(transition)") < 0; ++i) {
                rig.Step();
            }
            ASSERT_GE(rig.run.FrameOf("LevelStarted(transition)"), 0) << rig.run.Problems();
            rig.Step();
        }
        EXPECT_LT(engine::Vectors::Distance(rig.camera->transform()->position(), levels[level].root), 1e-4f);
        EXPECT_EQ(view->clearFlags, levels[level].clear);
        EXPECT_EQ(rig.camera->CameraGoUp(), levels[level].goUp);
        if (!levels[level].goUp) {
            EXPECT_EQ(view->backgroundColor, rig.camera->_underWaterBGColor);
        }
    }
}

TEST(CinematicTorpedoCamera, UnderwaterTheLeadingPauseIsAQuarterSecondLongerAndTheFollowPointLowerAndFartherBack) {
    CinematicRig rig({Env::Underwater});
    Units::Ship* target = rig.AddShip("Target", {0.0f, -20.0f, 400.0f});
    rig.AddShip("Other", {300.0f, -20.0f, 600.0f});
    rig.StartLevel();
    // Both are at the same depth, so the distance is 340, as in the miss test above water, and the
    // two can be compared directly.
    rig.Shoot(target, {0.0f, -20.0f, 60.0f}); // 1.5 s
    EXPECT_NEAR(rig.camera->LeadingPause(), 0.35f * 1.5f + 0.25f, 1e-4f);
    // The pause is 0.525 + 0.25 = 0.775 s; this stops at 0.725, still parked, and the next 0.1 s
    // passes its end.
    rig.StepGameSeconds(0.35 * 1.5 + 0.2);
    EXPECT_TRUE(rig.FollowPointParked());
    rig.StepGameSeconds(0.1);
    EXPECT_EQ(rig.followPoint->parent(), rig.torpedo->transform());
    // Above water the same offsets are 0.5 and -10.
    EXPECT_NEAR(rig.followPoint->localPosition().y, -3.0f, 1e-4f);
    EXPECT_NEAR(rig.followPoint->localPosition().z, -20.0f, 1e-4f);
}

} // namespace
} // namespace Game::testing::CoreCinematicCameraController_test
