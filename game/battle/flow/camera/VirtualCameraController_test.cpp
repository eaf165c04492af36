/*
 * Drives the camera system through a running engine: cameras switch by blend or cut, and the tests
 * check which frame each switch ends on, what it announces and which rig cameras stay on. The
 * fixture writes a blend table to a temporary assets folder, starts the project container over it,
 * and then loads scenes built from code, in that order, because a scene gets its camera context
 * when it loads and the controller must be listening by then. Signals and completion callbacks
 * land in two vectors that the tests compare whole. Blend times are multiples of the frame step,
 * so durations read as frame counts.
 */
#include "game/battle/flow/camera/VirtualCameraController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/flow/camera/CameraSystemInstaller.h"
#include "game/battle/flow/camera/CameraTransitionsWrapper.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/testing/TempDir.h"

namespace Game::VirtualCameraController_test {
namespace {

// Seconds per simulated frame. It turns times into exact frame counts: a blend of 0.7 ends after 7
// frames, one of 0.3 after 3.
constexpr float Dt = 0.1f;
// The brain the test scenes carry blends for this long by default.
constexpr float DefaultBlend = 0.7f;

// A readable table without rows: lookups find nothing in it, so blended switches take the brain's
// default time.
const char* const NoRows = R"({"BlenderSettings": {"CustomBlends": []}})";

// One call of a completion callback. The defaulted equality lets a test compare the recorded
// vector with the expected one, so an extra, missing or reordered call fails as well as a wrong
// one.
struct Completion {
    int64_t frame;
    std::string camera;
    TransitionResult result;
    bool operator==(const Completion&) const = default;
};

// The project container with the camera system installed, over an engine
// whose shipped blend table is the test's, and a recording of every
// ActiveCameraChangedSignal and completion callback with its frame.
class CameraSystem : public testing::Test {
protected:
    // Must run before the scene under test is loaded. The table file and the assets path come
    // first, so that they are in place when the container starts and the controller is resolved.
    void Start(const std::string& blendTable = NoRows) {
        std::filesystem::create_directories(dir.Path() / "assets");
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before anything reads it.
        std::ofstream(dir.Path() / "assets" / "CameraTransitionsWrapper.json") << blendTable;
        auto& application = engine.Service<engine::ApplicationService>();
        // Works on a copy and hands it back, so settings other than the assets path keep their
        // values.
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = (dir.Path() / "assets").string();
        application.Configure(settings);

        kit::SignalBusInstaller::Install(project);
        installer = engine::GameObject::Create("ProjectContext")->AddComponent<CameraSystemInstaller>();
        project.Install(*installer);
        project.Start();
        cameras = &project.Resolve<VirtualCameraController>();
        bus = &project.Resolve<kit::SignalBus>();
        // Turns the cameras into names while the signal is being handled, so the recorded text
        // does not depend on the cameras living on.
        signals = bus->Subscribe<ActiveCameraChangedSignal>([this](const ActiveCameraChangedSignal& s) {
            changes.push_back(Name(s.DisabledCamera) + " -> " + Name(s.ActivatedCamera));
        });
    }

    // A switch may start without an active camera, for instance after that one was unregistered;
    // the record then reads "none -> B".
    static std::string Name(const VirtualCamera* camera) { return camera ? camera->CameraName() : "none"; }

    // A scene with a brain (unless told otherwise) and the named cameras,
    // the first switched on.
    void RegisterScene(const std::string& name, std::vector<std::string> cameraNames, bool withBrain = true) {
        // The builder runs when the scene is loaded, after this function has returned, so it
        // captures the names by value.
        engine.Scenes().RegisterScene(name, [cameraNames, withBrain](engine::Scene) {
            if (withBrain) {
                auto* brain = engine::GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
                brain->defaultBlend = {engine::CameraBlendStyle::EaseInOut, DefaultBlend};
            }
            for (size_t i = 0; i < cameraNames.size(); ++i) {
                // Enabling just the first camera settles which one the brain films first, and so
                // which one the context finds as active.
                VirtualCameraSetup{.enabled = i == 0}.Create(cameraNames[i]);
            }
        });
    }

    // Loads a scene of cameras A, B, C, X as the active scene and lets the
    // context find A.
    void StartBattle() {
        // Needs Start() beforehand. The context has no active camera right after loading; the two
        // frames let the brain film and the context's search finish. A failed ASSERT here leaves
        // this helper but not the test that called it.
        RegisterScene("Battle", {"A", "B", "C", "X"});
        engine.Scenes().LoadScene("Battle");
        engine.Run(2, Dt);
        ASSERT_NE(cameras->ActiveCamera(), nullptr);
        ASSERT_EQ(cameras->ActiveCamera()->CameraName(), "A");
    }

    // Looks in the active scene. An unknown name records a failure and returns null, and the test
    // goes on, so a caller that dereferences the result relies on the name being there.
    VirtualCamera* Camera(const std::string& name) {
        VirtualCamera* camera = nullptr;
        EXPECT_TRUE(cameras->GetCamera(name, camera)) << name;
        return camera;
    }

    // Appends instead of keeping the last call, since one switch can report twice: Overriden at
    // once if it cut another short, then Complete at its own end.
    VirtualCameraController::CompletionCallback Record() {
        return [this](const std::string& camera, TransitionResult result) {
            completions.push_back({engine.GetTime().frameCount, camera, result});
        };
    }

    // Steps until the last switch has completed (at most `limit` frames);
    // the frames it took.
    int64_t FramesUntilComplete(int64_t limit = 100) {
        // Counts from this call, not from the switch, so call it in the same frame as the switch.
        // An earlier Complete left in the vector would end the loop at once; clear the vector
        // first. Without any completion the result is -1.
        const int64_t start = engine.GetTime().frameCount;
        for (int64_t i = 0; i < limit; ++i) {
            // Looks at the last entry's result, so an Overriden recorded at the start of a switch
            // does not end the wait.
            if (!completions.empty() && completions.back().result == TransitionResult::Complete) {
                break;
            }
            engine.Tick(Dt);
        }
        return completions.empty() ? -1 : completions.back().frame - start;
    }

    // Takes the scene by name so that a test can look into a scene that is not the active one,
    // where no rig camera should be on.
    std::vector<std::string> LiveRigCameras(const std::string& sceneName) {
        std::vector<std::string> names;
        for (auto* rig : engine.Scenes().GetSceneByName(sceneName).FindComponents<engine::RigCamera>()) {
            if (rig->enabled()) {
                names.push_back(rig->name());
            }
        }
        return names;
    }

    // Returns the shared pointer itself: comparing it with a brain's table asks whether it is the
    // same object, not whether the rows are equal.
    std::shared_ptr<const engine::CameraBlenderSettings> ShippedTable() {
        return CameraTransitionsWrapper::GetInstance()->BlenderSettings;
    }

    // Members are destroyed from the last to the first, so the container goes before the engine it
    // runs on, and the folder goes last. The raw pointers are null until Start() fills them and
    // own nothing.
    kit::testing::TempDir dir;
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    CameraSystemInstaller* installer = nullptr;
    VirtualCameraController* cameras = nullptr;
    kit::SignalBus* bus = nullptr;
    kit::Disposable signals;
    std::vector<std::string> changes;
    std::vector<Completion> completions;
};

TEST_F(CameraSystem, ASwitchBlendsForItsTimeAndIsAnnouncedAndASecondOneBeforeItsEndOverridesIt) {
    Start();
    StartBattle();
    EXPECT_EQ(LiveRigCameras("Battle"), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(changes.empty()) << "finding the first camera is no switch";

    // The two frames below take B's blend to 0.2 of its 0.7 seconds, so the next switch arrives in
    // the middle of it.
    const int64_t start = engine.GetTime().frameCount;
    cameras->ChangeActiveCamera("B", true, Record());
    EXPECT_EQ(changes, (std::vector<std::string>{"A -> B"}));
    EXPECT_EQ(cameras->ActiveCamera(), Camera("B"));
    EXPECT_EQ(LiveRigCameras("Battle"), (std::vector<std::string>{"B"}));
    engine.Run(2, Dt);
    EXPECT_TRUE(cameras->IsBlending()) << "the brain eases from A's pose to B's";
    EXPECT_TRUE(completions.empty());

    // Overridden before its end: B's switch never completes, C's callback
    // hears at once that it overrode one, and completes after its own time.
    cameras->ChangeActiveCamera(Camera("C"), true, Record());
    EXPECT_EQ(changes, (std::vector<std::string>{"A -> B", "B -> C"}));
    // C gets a full blend of its own: it starts at start + 2, lasts 7 frames and ends at start +
    // 9. It does not inherit the 5 frames B had left.
    EXPECT_EQ(FramesUntilComplete(), 7);
    const std::vector<Completion> expected{{start + 2, "C", TransitionResult::Overriden},
                                           {start + 9, "C", TransitionResult::Complete}};
    EXPECT_EQ(completions, expected);
    // B's blend would have ended at start + 7; the extra frames would also show a late or repeated
    // callback.
    engine.Run(20, Dt);
    EXPECT_EQ(completions, expected) << "B's switch never completes";

    // To the camera already active: complete at once, nothing announced.
    completions.clear();
    cameras->ChangeActiveCamera("C", true, Record());
    // The callback has run inside the call itself, as no frame passes in between.
    EXPECT_EQ(completions, (std::vector<Completion>{{engine.GetTime().frameCount, "C", TransitionResult::Complete}}));
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FALSE(cameras->IsBlending());
}

// One thing that may happen while a cut is still pending.
struct CutCase {
    const char* name;
    // What follows the cut to B, before its end; none: nothing.
    std::function<void(VirtualCameraController&, kit::SignalBus&)> interrupt;
    // Found by GoogleTest through argument lookup, so a failing case is printed by name and not as
    // the raw bytes of the struct.
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class CameraSystemCut : public CameraSystem, public testing::WithParamInterface<CutCase> {};

TEST_P(CameraSystemCut, ACutCompletesAtTheEndOfTheNextFrameAndTheTableItSetAsideAlwaysComesBack) {
    // The one row leads to X, so the switches to B and C do not match it. Its 0.3 differs from the
    // default 0.7 on purpose: the length of the later switch to X tells whether the table is back.
    Start(R"({"BlenderSettings": {"CustomBlends": [
        {"From": "**ANY CAMERA**", "To": "X", "Blend": {"Style": "Linear", "Time": 0.3}}]}})");
    StartBattle();
    engine::CameraBrain* brain = cameras->CameraBrain();
    ASSERT_NE(brain, nullptr);
    ASSERT_EQ(brain->customBlends, ShippedTable());

    const int64_t start = engine.GetTime().frameCount;
    cameras->ChangeActiveCamera("B", false, Record());
    // A row to B could still impose a blend, so the cut takes the whole table away and sets the
    // default time to 0. Whatever ends the cut has to return the table, or later switches would
    // lose their rows.
    EXPECT_EQ(brain->customBlends, nullptr) << "a cut takes no table row";
    EXPECT_EQ(brain->defaultBlend.time, 0.0f);
    const CutCase& c = GetParam();
    // An empty std::function tests as false, which marks the case without an interruption.
    if (c.interrupt) {
        c.interrupt(*cameras, *bus);
        // Ten frames are more than the 7 a blended switch to C needs, so nothing is pending when X
        // is switched to.
        engine.Run(10, Dt);
        EXPECT_EQ(brain->customBlends, ShippedTable()) << "the cancelled cut gave its table back";
    } else {
        engine.Tick(Dt);
        EXPECT_EQ(completions, (std::vector<Completion>{{start + 1, "B", TransitionResult::Complete}}));
        EXPECT_FALSE(brain->IsBlending());
        EXPECT_EQ(brain->customBlends, ShippedTable());
        // The two values come back at different moments: the table when the cut ends, the default
        // time when a blended switch next starts.
        EXPECT_EQ(brain->defaultBlend.time, 0.0f) << "until the next blended switch";
    }

    // Whatever came before, the table's row for X still counts.
    completions.clear();
    // The wait below would stop at B's old Complete had the record not been cleared. It takes 3
    // frames through the row to X; without the table it would be the default 7.
    cameras->ChangeActiveCamera("X", true, Record());
    EXPECT_EQ(brain->defaultBlend.time, DefaultBlend);
    EXPECT_EQ(FramesUntilComplete(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, CameraSystemCut,
    testing::Values(CutCase{"none", {}},
                    CutCase{"a blended switch", [](VirtualCameraController& c,
                                                   kit::SignalBus&) { c.ChangeActiveCamera("C", true); }},
                    CutCase{"another cut", [](VirtualCameraController& c,
                                              kit::SignalBus&) { c.ChangeActiveCamera("C", false); }},
                    CutCase{"leaving the scene and coming back",
                            [](VirtualCameraController&, kit::SignalBus&) {
                                // Leaving the scene deactivates its context, which cancels the
                                // pending cut.
                                engine::SceneSystem& scenes = engine::Engine::Require().Scenes();
                                // Kept before the change, because afterwards the active scene is
                                // the new one.
                                const engine::Scene battle = scenes.GetActiveScene();
                                scenes.SetActiveScene(scenes.CreateScene("Elsewhere"));
                                scenes.SetActiveScene(battle);
                            }}),
    [](const testing::TestParamInfo<CutCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "a blended
        // switch" becomes "a_blended_switch".
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = ch == ' ' ? '_' : ch;
        }
        return name;
    });

// A blend table, the camera the switch starts from, and the frames the switch to X then takes.
// Cases give competing rows different times, so the frame count shows which row was chosen.
struct LookupCase {
    const char* name;
    const char* rows;
    // The camera active before the switch to X.
    const char* from;
    int64_t frames;
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

class CameraSystemLookup : public CameraSystem, public testing::WithParamInterface<LookupCase> {};

TEST_P(CameraSystemLookup, TheBlendTimeComesFromTheRowsToTheCameraElseToAnyCameraFromTheActiveOneElseFromAny) {
    const LookupCase& c = GetParam();
    // The rows are spliced between the array brackets, so an empty string gives an empty list and
    // several rows need commas of their own.
    Start(std::string(R"({"BlenderSettings": {"CustomBlends": [)") + c.rows + "]}}");
    StartBattle();
    // Compared as std::string, since == on two C strings would compare addresses. A is active
    // already and needs no switch.
    if (std::string(c.from) != "A") {
        cameras->ChangeActiveCamera(c.from, false);
        // A cut ends with the next frame, so two frames make sure the table is back on the brain
        // before X is looked up.
        engine.Run(2, Dt);
    }
    ASSERT_EQ(cameras->ActiveCamera()->CameraName(), c.from);
    cameras->ChangeActiveCamera("X", true, Record());
    EXPECT_EQ(FramesUntilComplete(), c.frames);
}

// Adjacent literals join into one row: ROW("A", "X", "Linear", 0.2) gives {"From": "A", "To": "X",
// "Blend": {"Style": "Linear", "Time": 0.2}}. The names and the style must be string literals; the
// time is a bare number, turned into text by the # operator.
#define ROW(from, to, style, time)                                                                                   \
    R"({"From": ")" from R"(", "To": ")" to R"(", "Blend": {"Style": ")" style R"(", "Time": )" #time "}}"
#define ANY "**ANY CAMERA**"

// Row order does not decide. In the_active_camera_before_any the row from any camera comes first,
// yet the row from B wins with 0.5, or 5 frames. In to_any_camera the row from C does not fit B,
// which leaves 0.3, or 3 frames. The Cut row ends after 1 frame in spite of its time of 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, CameraSystemLookup,
    testing::Values(
        LookupCase{"no_rows", "", "A", 7},
        LookupCase{"from_the_active_camera", ROW("A", "X", "Linear", 0.2) "," ROW(ANY, "X", "Linear", 0.4), "A", 2},
        LookupCase{"from_any_camera", ROW("A", "X", "Linear", 0.2) "," ROW(ANY, "X", "Linear", 0.4), "B", 4},
        // Rows to X exist, none from B or from any camera: the default,
        // never the rows to any camera.
        LookupCase{"rows_to_the_camera_hide_rows_to_any",
                   ROW("A", "X", "Linear", 0.2) "," ROW(ANY, ANY, "Linear", 0.4), "B", 7},
        LookupCase{"to_any_camera", ROW("C", ANY, "Linear", 0.2) "," ROW(ANY, ANY, "Linear", 0.3), "B", 3},
        LookupCase{"the_active_camera_before_any", ROW(ANY, ANY, "Linear", 0.3) "," ROW("B", ANY, "Linear", 0.5),
                   "B", 5},
        LookupCase{"a_cut_row_ends_with_the_next_frame", ROW("A", "X", "Cut", 3), "A", 1}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

#undef ROW
#undef ANY

TEST_F(CameraSystem, EachSceneLoadedAfterTheControllerGetsAContextActiveOnlyWhileItsSceneIs) {
    kit::LogCapture log;
    // Loaded before the camera system, as the loader is: no context.
    RegisterScene("Loader", {});
    // Loaded while no controller exists yet, so nothing hears of this scene.
    engine.Scenes().LoadScene("Loader");
    Start();
    EXPECT_EQ(cameras->FindSceneContext(engine.Scenes().GetSceneByName("Loader")), nullptr);

    StartBattle();
    RegisterScene("Menu", {"MenuCam", "MenuAlt"}, false);
    // Additive loading keeps Battle as the active scene, so the menu's context starts out
    // inactive.
    engine.Scenes().LoadScene("Menu", engine::LoadSceneMode::Additive);
    const engine::Scene menu = engine.Scenes().GetSceneByName("Menu");
    const auto* menuContext = cameras->FindSceneContext(menu);
    ASSERT_NE(menuContext, nullptr);
    EXPECT_FALSE(menuContext->IsActive()) << "loaded beside the active scene";
    ASSERT_NE(menuContext->CameraBrain(), nullptr) << "a scene without a brain gets one";
    EXPECT_EQ(menuContext->CameraBrain()->gameObject()->name(), "Menu CameraBrain");
    EXPECT_EQ(menuContext->CameraBrain()->gameObject()->scene(), menu);
    EXPECT_EQ(menuContext->CameraBrain()->customBlends, ShippedTable());
    // An inactive context finds its first camera as well, so it has one ready when its scene
    // becomes active.
    engine.Run(2, Dt);
    ASSERT_NE(menuContext->ActiveCamera(), nullptr);
    EXPECT_EQ(menuContext->ActiveCamera()->CameraName(), "MenuCam");
    EXPECT_EQ(cameras->ActiveCamera()->CameraName(), "A") << "the active scene's camera";

    // The active scene changes: the menu's context takes over, the battle's
    // lets go of its brain and its cameras.
    engine.Scenes().SetActiveScene(menu);
    // No frame is run after the change: the contexts follow within the SetActiveScene call.
    EXPECT_TRUE(menuContext->IsActive());
    const auto* battleContext = cameras->FindSceneContext(engine.Scenes().GetSceneByName("Battle"));
    EXPECT_FALSE(battleContext->IsActive());
    EXPECT_FALSE(battleContext->CameraBrain()->enabled());
    EXPECT_TRUE(LiveRigCameras("Battle").empty());
    EXPECT_EQ(LiveRigCameras("Menu"), (std::vector<std::string>{"MenuCam"}));
    EXPECT_EQ(cameras->ActiveCamera()->CameraName(), "MenuCam");

    engine.Scenes().SetActiveScene(engine.Scenes().GetSceneByName("Battle"));
    EXPECT_TRUE(battleContext->CameraBrain()->enabled());
    // The battle's context kept A as its active camera while it was inactive, so A comes back on
    // without a new search.
    EXPECT_EQ(LiveRigCameras("Battle"), (std::vector<std::string>{"A"}));

    // Unloading drops the context.
    engine.Scenes().UnloadSceneAsync(menu);
    // The unload is asynchronous and is done after this frame.
    engine.Tick(Dt);
    // The controller owns the contexts, so menuContext dangles from here on and must not be used
    // again. The scene handle still works as a key for the lookup.
    EXPECT_EQ(cameras->FindSceneContext(menu), nullptr);

    // A scene with two brains: the first films it, the second is named.
    engine.Scenes().RegisterScene("Twice", [](engine::Scene) {
        engine::GameObject::Create("First")->AddComponent<engine::CameraBrain>();
        engine::GameObject::Create("Second")->AddComponent<engine::CameraBrain>();
        VirtualCameraSetup{}.Create("Only");
    });
    engine.Scenes().LoadScene("Twice", engine::LoadSceneMode::Additive);
    const auto* twice = cameras->FindSceneContext(engine.Scenes().GetSceneByName("Twice"));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->CameraBrain()->gameObject()->name(), "First");
    EXPECT_EQ(log.CountContaining("Scene 'Twice' holds duplicate camera brains: 'Second' is ignored"), 1u);
}

TEST_F(CameraSystem, ACameraTheSceneMadeAfterItLoadedJoinsWhenTheBrainFilmsItFirst) {
    Start();
    // The menu's own camera gives way to a model's before the brain films:
    // the camera it films is the one the scene made later.
    RegisterScene("Menu", {"MenuCam"});
    engine.Scenes().LoadScene("Menu");
    const engine::Scene menu = engine.Scenes().GetSceneByName("Menu");
    const auto* context = cameras->FindSceneContext(menu);
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(context->ActiveCamera(), nullptr) << "the brain has filmed nothing yet";
    // Must come before the first frame; otherwise the brain would film MenuCam and the context
    // would settle on it.
    context->VirtualCameras().front()->gameObject()->SetActive(false);
    VirtualCameraSetup{}.Create("ModelCam");
    engine.Run(2, Dt);
    ASSERT_NE(context->ActiveCamera(), nullptr);
    EXPECT_EQ(context->ActiveCamera()->CameraName(), "ModelCam");
    EXPECT_EQ(context->CamDictionary().count("ModelCam"), 1u);
    // The context listed MenuCam at load and added ModelCam when it found it. MenuCam stays
    // registered although its object is switched off.
    EXPECT_EQ(context->VirtualCameras().size(), 2u);
}

TEST_F(CameraSystem, CamerasJoinAndLeaveAtRunTimeAndAnUnusableOneIsRefused) {
    Start();
    StartBattle();
    auto* context = cameras->FindSceneContext(engine.Scenes().GetSceneByName("Battle"));

    // Unregistering the active camera leaves the scene without one until
    // the next switch.
    cameras->UnRegisterCamera(Camera("A"));
    EXPECT_EQ(cameras->ActiveCamera(), nullptr);
    VirtualCamera* gone = nullptr;
    EXPECT_FALSE(cameras->GetCamera("A", gone));
    // Battle began with four cameras; B, C and X are left.
    EXPECT_EQ(context->VirtualCameras().size(), 3u);
    cameras->ChangeActiveCamera("B", true, Record());
    EXPECT_EQ(changes, (std::vector<std::string>{"none -> B"}));

    // A camera made at run time joins switched off; a taken name is refused.
    VirtualCamera* torpedo = VirtualCameraSetup{}.Create("Torpedo");
    EXPECT_TRUE(cameras->RegisterCamera(torpedo));
    EXPECT_FALSE(torpedo->VCam()->enabled());
    // The name is what counts: this is a different camera object, refused because the first
    // Torpedo holds the name.
    EXPECT_FALSE(cameras->RegisterCamera(VirtualCameraSetup{}.Create("Torpedo")));
    EXPECT_FALSE(cameras->RegisterCamera(nullptr));
    // B, C, X and the first Torpedo; neither refused registration left anything behind.
    EXPECT_EQ(context->VirtualCameras().size(), 4u);

    // A camera without a rig camera cannot be switched to.
    kit::LogCapture log;
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<VirtualCamera>();
    completions.clear();
    cameras->ChangeActiveCamera(bare, true, Record());
    EXPECT_EQ(log.CountContaining("Camera  is not usable!"), 1u);
    ASSERT_EQ(completions.size(), 1u);
    // A switch that is refused still answers its callback, at once and with Incomplete, and B
    // stays active. Compare an unknown name below, where the callback is not called at all.
    EXPECT_EQ(completions[0].result, TransitionResult::Incomplete);
    EXPECT_EQ(cameras->ActiveCamera(), Camera("B"));

    // Unknown names do nothing.
    completions.clear();
    cameras->ChangeActiveCamera("Nobody", true, Record());
    cameras->SetFollowOffset("Nobody", {1, 2, 3}, false);
    EXPECT_TRUE(completions.empty());
    // The one change is still "none -> B": neither the refused camera nor the unknown name was
    // announced.
    EXPECT_EQ(changes.size(), 1u);

    // The forwarders reach the active camera, or the camera of that name.
    cameras->SetPositionDamping(3, 3, 3);
    // Torpedo is registered but not active, so this shows that the forms taking a name also reach
    // a camera that is switched off.
    cameras->SetLookDamping("Torpedo", 4, 4);
    EXPECT_EQ(Camera("B")->Current().positionDamping, engine::Vector3(3.0f));
    EXPECT_EQ(torpedo->Current().lookDamping, engine::Vector2(4.0f));
}

TEST_F(CameraSystem, TheShakeHandlerRaisesTheEnginesCameraJolts) {
    Start();
    CameraShakeHandler& shakes = project.Resolve<CameraShakeHandler>();
    engine::CameraImpulseDefinition hit;
    hit.amplitudeGain = 3.0f;
    // Needs no scene or camera: the jolt goes to the engine's impulse service. The single strength
    // of 0.5 arrives there as the velocity (0.5, 0.5, 0.5).
    shakes.Shake(hit, {1, 2, 3}, 0.5f);
    const auto& journal = engine.Service<engine::CameraImpulses>().Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(journal[0].velocity, engine::Vector3(0.5f));
    EXPECT_EQ(journal[0].definition.amplitudeGain, 3.0f);
}

TEST(CameraTransitionsWrapper, BadRowsAreNamedAndLeftOutAndTheShippedTableReadsClean) {
    kit::LogCapture log;
    // One good row and three bad ones: the second has no "To", the third an unknown style, the
    // fourth a time that is no number. A bad row costs just itself, so one row stays and three
    // messages are logged.
    auto read = CameraTransitionsWrapper::Read(R"({"BlenderSettings": {"CustomBlends": [
        {"From": "A", "To": "B", "Blend": {"Style": "HardOut", "Time": 1.5}},
        {"From": "A", "Blend": {"Style": "Cut"}},
        {"From": "A", "To": "C", "Blend": {"Style": "Wobble", "Time": 1}},
        {"From": "A", "To": "D", "Blend": {"Time": "soon"}}]}})",
                                               "test");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->BlenderSettings->customBlends.size(), 1u);
    EXPECT_EQ(read->BlenderSettings->customBlends[0].blend.style, engine::CameraBlendStyle::HardOut);
    EXPECT_FLOAT_EQ(read->BlenderSettings->customBlends[0].blend.time, 1.5f);
    EXPECT_EQ(log.CountContaining("The camera blend table 'test' leaves out row"), 3u);
    // Text that cannot be parsed gives null, unlike a table with bad rows, which still gives an
    // object holding the rest.
    EXPECT_EQ(CameraTransitionsWrapper::Read("{not json", "broken"), nullptr);
    EXPECT_EQ(log.CountContaining("The camera blend table 'broken' is no JSON object"), 1u);

    // Drops the messages provoked above, so that the count of errors and warnings at the end
    // covers the shipped table alone.
    log.Clear();
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    // A path fixed at build time. It has to be configured before GetInstance() is called, which
    // takes its table from the assets folder.
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    auto shipped = CameraTransitionsWrapper::GetInstance();
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->BlenderSettings->customBlends.empty());
    EXPECT_EQ(CameraTransitionsWrapper::GetInstance(), shipped) << "one instance for the run";
    EXPECT_EQ(log.Count(kit::LogLevel::Error) + log.Count(kit::LogLevel::Warning), 0u);
}

} // namespace
} // namespace Game::VirtualCameraController_test
