/*
 * Checks how ApplicationState reports focus changes, keeps a single object across scene loads and
 * restarts the whole game. The focus and single-object tests use a bare engine, while the reload
 * test boots the game through GameRig, which adds a Counted service to the project container. That
 * test follows the reload by frame number: the announcement, the fade, the reloaded event, the end
 * of the old container and a second start-up. The counters in Counted show whether the old
 * services died and how many new ones were made.
 */
#include "game/core/flow/ApplicationState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/containers/ProjectInstaller.h"
#include "game/core/flow/FlowContent.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/IdGenerator.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/startup/PublisherSdkInstaller.h"
#include "game/core/startup/StartupContent.h"
#include "game/core/ui/UIFrame.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Core {
namespace {

// The reload test counts its 0.3 s fade in these ticks (0.3 * 60 = 18), so a different value would
// shift its expected frames.
constexpr float Dt = 1.0f / 60.0f;

void Step(engine::Engine& engine, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        engine.Tick(Dt);
    }
}

TEST(ApplicationState, LosingFocusTellsEveryHasFocusListenerBeforeAnyPostHasFocusListener) {
    engine::Engine engine;
    ApplicationState::Initialize();
    std::vector<std::string> heard;
    kit::Disposable post = ApplicationState::PostHasFocus().Subscribe(
        [&heard](bool focus) { heard.push_back(std::string("post ") + (focus ? "true" : "false")); });
    // Subscribed after the post listener but expected to hear first, so the order cannot come from
    // the order of subscription. The text also records what PostHasFocus still holds at that
    // moment.
    kit::Disposable has = ApplicationState::HasFocus().Subscribe([&heard](bool focus) {
        heard.push_back(std::string("has ") + (focus ? "true" : "false") + " while post is " +
                        (ApplicationState::PostHasFocus().Value() ? "true" : "false"));
    });
    heard.clear(); // the replays of the current values

    auto& device = engine.Service<engine::ApplicationService>();
    device.SetFocus(false);
    device.SetFocus(false); // no change: nobody hears it
    device.SetFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"has false while post is true", "post false",
                                               "has true while post is false", "post true"}));
}

TEST(ApplicationState, OneObjectIsKeptForTheProcessAndASecondDestroysItself) {
    engine::Engine engine;
    engine.Scenes().RegisterScene("First", [](engine::Scene) {});
    engine.Scenes().RegisterScene("Second", [](engine::Scene) {});
    // Creates nothing yet: the object appears with the first scene load, as the counts of 0 and
    // then 1 show.
    ApplicationState::InitializeAfterFirstSceneLoad(engine);
    EXPECT_EQ(ApplicationState::InstanceCount(), 0);
    engine.Scenes().LoadScene("First");
    EXPECT_EQ(ApplicationState::InstanceCount(), 1);
    engine.Scenes().LoadScene("Second"); // only the first load makes one
    ApplicationState::Initialize();      // a stray second one
    // Gives the second object a frame to destroy itself before the objects are counted.
    Step(engine);
    const auto states = engine::Object::FindObjectsOfType<ApplicationState>(true);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(ApplicationState::InstanceCount(), 1);
}

// A service of the project container that counts its lives.
struct Counted {
    // Static, so the counts outlive the containers that create and destroy the service; GameRig
    // sets them back to zero for each game.
    static inline int constructed = 0;
    static inline int destroyed = 0;
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

class CountedInstaller final : public MonoInstaller {
public:
    // NonLazy has the service built with the container, though nothing resolves it, so each
    // project container adds one to constructed.
    void InstallBindings(kit::DiContainer& container) override { container.Bind<Counted>().AsSingle().NonLazy(); }
};

// The game as the runner starts it, with a counted service in the project
// container.
struct GameRig {
    kit::testing::TempDir data;
    engine::Engine engine;

    // The order matters: the counters, the settings and the prefab templates have to be in place
    // before LoadScene, which sets start-up going.
    GameRig() {
        Counted::constructed = 0;
        Counted::destroyed = 0;
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = data.Path().string();
        // Found from this source file, so the working directory does not decide: game/core/flow
        // plus three steps up leads to the assets folder beside game.
        settings.assetsPath = (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal();
        application.Configure(settings);
        // Registered first, so this template is the project context's.
        engine.Prefabs().Register(std::string(ProjectContext::TemplateName), [](engine::GameObject& root) {
            root.AddComponent<ProjectContext>();
            root.AddComponent<ProjectInstaller>();
            root.AddComponent<PublisherSdkInstaller>();
            root.AddComponent<CountedInstaller>();
        });
        StartupContent::RegisterLoaderScene(engine);
        FlowContent::Register(engine);
        engine.Scenes().LoadScene(StartupContent::LoaderScene);
    }

    // Also called while no project container exists, as between the two lives of the game, so a
    // missing container or manager simply counts as not started.
    bool StartedUp() {
        kit::DiContainer* project = PKSceneContext::GetContainerFor(SceneContextType::Project);
        auto* manager = project ? project->TryResolve<InitializablesManager>() : nullptr;
        return manager && manager->AllInitFinished();
    }
    // Gives up after 200 frames and then returns 200, which is why callers assert a result below
    // 200.
    int StepUntilStartedUp() {
        int frames = 0;
        while (!StartedUp() && frames < 200) {
            Step(engine);
            ++frames;
        }
        return frames;
    }
};

TEST(ApplicationStateReload, TheWholeGameRestartsAndNoOldServiceStaysAlive) {
    // Opened before the rig, so the scan at the end covers the first start-up as well as the
    // reload.
    kit::LogCapture log;
    GameRig rig;
    ASSERT_LT(rig.StepUntilStartedUp(), 200);
    ASSERT_EQ(Counted::constructed, 1);
    ProjectContext* oldContext = ProjectContext::Instance();
    ASSERT_NE(oldContext, nullptr);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The old
    // context, the old frame and the state object are therefore held this way across the reload.
    engine::Ref<ProjectContext> oldContextRef(oldContext);
    engine::Ref<Lumarth::UIFramework::UIFrame> oldFrame(oldContext->GetComponent<ProjectInstaller>()->BuiltFrame());
    ASSERT_TRUE(oldFrame);
    engine::Ref<ApplicationState> state(engine::Object::FindObjectOfType<ApplicationState>(true));
    ASSERT_TRUE(state);
    const int idBefore = IdGenerator::GetNewId();

    std::vector<std::string> events;
    auto frameOf = [&rig] { return std::to_string(rig.engine.GetTime().frameCount); };
    kit::Disposable will = ApplicationState::SubscribeWillReloadGame([&] { events.push_back("will " + frameOf()); });
    kit::Disposable done = ApplicationState::SubscribeOnGameReloaded([&] {
        // Notes whether the old service is still alive at the time of the event, which has to come
        // before the old container is destroyed.
        events.push_back("reloaded " + frameOf() + (Counted::destroyed == 0 ? " (old services still going)" : ""));
    });
    const int64_t asked = rig.engine.GetTime().frameCount;
    ApplicationState::ReloadGame();
    // Checked without a step, so the announcement must be made inside the ReloadGame call itself.
    ASSERT_EQ(events, (std::vector<std::string>{"will " + std::to_string(asked)}));

    // Black over everything, 0.3 s from the call.
    engine::GameObject* fader = engine::GameObject::Find("Temp-Fader/Fade");
    ASSERT_NE(fader, nullptr);
    engine::Ref<engine::Image> fade(fader->GetComponent<engine::Image>());
    // 17 ticks are 0.283 s, just short of the fade's 0.3 s, so the screen is not fully black yet
    // and no second event has come. The next tick completes the fade.
    Step(rig.engine, 17);
    EXPECT_LT(fade->color().a, 1.0f);
    EXPECT_EQ(events.size(), 1u);
    Step(rig.engine, 1);
    EXPECT_EQ(events.back(), "reloaded " + std::to_string(asked + 18) + " (old services still going)");

    // The old project container went at the end of that frame, with the
    // frame and the fader; start-up then runs again from the loader.
    EXPECT_EQ(Counted::destroyed, 1);
    EXPECT_FALSE(oldContextRef);
    EXPECT_FALSE(oldFrame);
    EXPECT_FALSE(fade);
    ASSERT_LT(rig.StepUntilStartedUp(), 200);
    // Proves that the wait above saw a new container: had the old one answered, the count would
    // still be 1.
    EXPECT_EQ(Counted::constructed, 2);
    EXPECT_EQ(Counted::destroyed, 1);
    ProjectContext* newContext = ProjectContext::Instance();
    ASSERT_NE(newContext, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Lumarth::UIFramework::UIFrame>(true).size(), 1u);
    EXPECT_NE(newContext->Container()->TryResolve<GameSceneManager>(), nullptr);

    // What belongs to the process survives.
    EXPECT_TRUE(state);
    EXPECT_EQ(ApplicationState::InstanceCount(), 1);
    // The id counter is neither reset nor advanced by the reload, so the next id follows directly
    // on the one taken before it.
    EXPECT_EQ(IdGenerator::GetNewId(), idBefore + 1);
    // Start-up and reload must log no error or warning. The rfind calls with position 0 match only
    // at the start of a message, so just the lines with those two prefixes are exempt.
    for (const kit::LogEntry& entry : log.Entries()) {
        // The trusted clock finds no game server in a test; that is not this
        // test's business.
        const bool clock =
            entry.message.rfind("WebRequest ", 0) == 0 || entry.message.rfind("ERROR in Trusted Time", 0) == 0;
        if (!clock) {
            EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
            EXPECT_NE(entry.level, kit::LogLevel::Warning) << entry.message;
        }
    }
}

TEST(ApplicationStateReload, OutsidePlayNothingHappens) {
    std::vector<std::string> events;
    kit::Disposable will = ApplicationState::SubscribeWillReloadGame([&] { events.push_back("will"); });
    // The earlier test hears "will" within this very call, so an empty list means that the call
    // returned before announcing anything.
    ApplicationState::ReloadGame(); // no main loop runs
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace Game::Core
