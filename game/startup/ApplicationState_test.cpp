#include "game/core/ui/ApplicationState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/gameserver/GameServer.h"
#include "backends/signin/SignInSettings.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequestService.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/IdGenerator.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/UIFrame.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/progression/ItemUnlockProgress.h"
#include "game/online/cloud/CloudSaveInstaller.h"
#include "game/online/publisher/PublisherSdkInstaller.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/ServerClientEnvironment.h"
#include "game/online/server/SignInPlatform.h"
#include "game/startup/FlowContent.h"
#include "game/startup/ProjectInstaller.h"
#include "game/startup/StartupContent.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::ApplicationState_test {
namespace {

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
    ApplicationState::InitializeAfterFirstSceneLoad(engine);
    EXPECT_EQ(ApplicationState::InstanceCount(), 0);
    engine.Scenes().LoadScene("First");
    EXPECT_EQ(ApplicationState::InstanceCount(), 1);
    engine.Scenes().LoadScene("Second"); // only the first load makes one
    ApplicationState::Initialize();      // a stray second one
    Step(engine);
    const auto states = engine::Object::FindObjectsOfType<ApplicationState>(true);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(ApplicationState::InstanceCount(), 1);
}

// A service of the project container that counts its lives.
struct Counted {
    static inline int constructed = 0;
    static inline int destroyed = 0;
    Counted() { ++constructed; }
    ~Counted() { ++destroyed; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

class CountedInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override { container.Bind<Counted>().AsSingle().NonLazy(); }
};

// The game as the runner starts it, with a counted service in the project
// container.
struct GameRig {
    kit::testing::TempDir data;
    // The cloud save signs the device in to this one, so the player data and
    // the UI start as in a run.
    backends::GameServer server{ServerSettings(data)};
    Online::MemorySecureStorage keychain;
    // Outlives the engine, whose project container holds the server session.
    std::unique_ptr<Online::SignInPlatform> signIn;
    engine::Engine engine;

    static backends::GameServerSettings ServerSettings(const kit::testing::TempDir& dir) {
        backends::GameServerSettings settings;
        settings.databasePath = (dir.Path() / "server.sqlite").string();
        settings.randomSeed = 7;
        settings.log = [](kit::LogLevel, const std::string&) {};
        return settings;
    }

    // The game server's answers arrive between two frames, as in the runner.
    void StepWithServer() {
        Step(engine);
        auto& web = engine.Service<engine::WebRequestService>();
        for (int round = 0; round < 8 && web.PendingCount() > 0; ++round) {
            web.WaitForActivity(100);
        }
    }

    GameRig() {
        server.Start();
        Counted::constructed = 0;
        Counted::destroyed = 0;
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = data.Path().string();
        settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR);
        application.Configure(settings);
        // Registered first, so this template is the project context's.
        // The game's own project context, with a counted service added.
        StartupServices services;
        services.configureCloudSave = [this](Online::CloudSaveInstaller& cloud) {
            for (auto env : {Online::ServerClientEnvironment::Dev, Online::ServerClientEnvironment::Prod}) {
                cloud.sessionSettings.baseUrls[env] = server.BaseUrl();
            }
            cloud.device.secureStorage = &keychain;
            cloud.device.signIn = signIn.get();
        };
        services.addProjectInstallers = [](engine::GameObject& root) { root.AddComponent<CountedInstaller>(); };
        signIn = std::make_unique<Online::SignInPlatform>(engine, backends::SignInSettings{});
        StartupContent::RegisterProjectContext(engine, std::move(services));
        StartupContent::RegisterLoaderScene(engine);
        FlowContent::Register(engine);
        engine.Scenes().LoadScene(StartupContent::LoaderScene);
    }

    bool StartedUp() {
        kit::DiContainer* project = PKSceneContext::GetContainerFor(SceneContextType::Project);
        auto* manager = project ? project->TryResolve<InitializablesManager>() : nullptr;
        return manager && manager->AllInitFinished();
    }
    // The loader's sequence runs on past the start-up, to the title scene.
    int StepUntilTitleScene() {
        int frames = 0;
        auto onTitle = [this] {
            kit::DiContainer* project = PKSceneContext::GetContainerFor(SceneContextType::Project);
            auto* scenes = project ? project->TryResolve<GameSceneManager>() : nullptr;
            return scenes && scenes->ActiveScene().Value() != SceneType::Loader;
        };
        while (!onTitle() && frames < 200) {
            StepWithServer();
            ++frames;
        }
        return frames;
    }
    int StepUntilStartedUp() {
        int frames = 0;
        while (!StartedUp() && frames < 200) {
            StepWithServer();
            ++frames;
        }
        return frames;
    }
};

TEST(ApplicationStateReload, TheWholeGameRestartsAndNoOldServiceStaysAlive) {
    kit::LogCapture log;
    GameRig rig;
    ASSERT_LT(rig.StepUntilStartedUp(), 200);
    // Progression answered the player data's unlock questions from this
    // start's progress: the gun that needs nothing is the player's.
    kit::DiContainer* project = PKSceneContext::GetContainerFor(SceneContextType::Project);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Pellan::PellanKeltaIntegration::Load::UnlockProgress::Current(),
              project->TryResolve<Meta::ItemUnlockProgress>());
    auto& data = project->Resolve<Data::DataManager>();
    EXPECT_EQ(data.Get<Data::ProgressData>().SessionCount, 1);
    EXPECT_TRUE(data.Get<Data::GunProgressData>().IsUnlocked("TorpedoLauncher"));
    EXPECT_FALSE(data.Get<Data::GunProgressData>().IsUnlocked("BraunM2")) << "a level-5 gun at level 0";
    // A reload is asked for from the game, not in the middle of the loader.
    ASSERT_LT(rig.StepUntilTitleScene(), 200);
    ASSERT_EQ(Counted::constructed, 1);
    ProjectContext* oldContext = ProjectContext::Instance();
    ASSERT_NE(oldContext, nullptr);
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
        events.push_back("reloaded " + frameOf() + (Counted::destroyed == 0 ? " (old services still going)" : ""));
    });
    const int64_t asked = rig.engine.GetTime().frameCount;
    ApplicationState::ReloadGame();
    ASSERT_EQ(events, (std::vector<std::string>{"will " + std::to_string(asked)}));

    // Black over everything, 0.3 s from the call.
    engine::GameObject* fader = engine::GameObject::Find("Temp-Fader/Fade");
    ASSERT_NE(fader, nullptr);
    engine::Ref<engine::Image> fade(fader->GetComponent<engine::Image>());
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
    EXPECT_EQ(Counted::constructed, 2);
    EXPECT_EQ(Counted::destroyed, 1);
    ProjectContext* newContext = ProjectContext::Instance();
    ASSERT_NE(newContext, nullptr);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Lumarth::UIFramework::UIFrame>(true).size(), 1u);
    EXPECT_NE(newContext->Container()->TryResolve<GameSceneManager>(), nullptr);
    EXPECT_EQ(Pellan::PellanKeltaIntegration::Load::UnlockProgress::Current(),
              newContext->Container()->TryResolve<Meta::ItemUnlockProgress>())
        << "the new start's answers, never the old container's";

    // What belongs to the process survives.
    EXPECT_TRUE(state);
    EXPECT_EQ(ApplicationState::InstanceCount(), 1);
    EXPECT_EQ(IdGenerator::GetNewId(), idBefore + 1);
    for (const kit::LogEntry& entry : log.Entries()) {
        // The trusted clock finds no game server in a test; that is not this
        // test's business.
        const bool clock =
            entry.message.rfind("WebRequest ", 0) == 0 || entry.message.rfind("ERROR in Trusted Time", 0) == 0;
        // Nor are the screens and the sign-in platform a test leaves out.
        const bool absent = entry.message.find("No registered screen") != std::string::npos;
        if (!clock && !absent) {
            EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
            EXPECT_NE(entry.level, kit::LogLevel::Warning) << entry.message;
        }
    }
}

TEST(ApplicationStateReload, OutsidePlayNothingHappens) {
    std::vector<std::string> events;
    kit::Disposable will = ApplicationState::SubscribeWillReloadGame([&] { events.push_back("will"); });
    ApplicationState::ReloadGame(); // no main loop runs
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace Game::Core::ApplicationState_test
