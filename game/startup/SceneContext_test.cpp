/*
 * Runs the real loader and small made-up scenes against a local game server and time service, to
 * check when containers are installed, registered, used for injection and dropped. The fixture
 * prepares the engine, the server and the project template; each test then loads a scene and
 * advances frames by hand. Start-up events arrive in a shared list through a subscription, which
 * is how tests learn the frame and order of installations. Scene containers hang below the project
 * container, so most tests first step until that one exists. Probe components and a version check
 * that can be held back make the otherwise hidden moments visible.
 */
#include "game/core/containers/SceneContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/gameserver/GameServer.h"
#include "backends/publisher/IFrameRateCounter.h"
#include "backends/publisher/IPublisherSdk.h"
#include "backends/signin/SignInSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "engine/web/WebRequestService.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/containers/SceneInjector.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/ui/IFadePanel.h"
#include "game/core/ui/UIManager.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/startup/StartupTrace.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/online/cloud/CloudSaveInstaller.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/ServerClientEnvironment.h"
#include "game/online/server/SignInPlatform.h"
#include "game/online/time/testing/LocalTimeService.h"
#include "game/online/update/IForcedUpdateHandler.h"
#include "game/startup/MetaInstaller.h"
#include "game/meta/shop/bundleoffers/BundleOfferController.h"
#include "game/startup/StartupContent.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/di/IInjectable.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/testing/TempDir.h"

namespace Game::Core::SceneContext_test {
namespace {

// The fixed step turns waits into frame counts: 0.1 s is 6 frames and 0.2 s is 12.
constexpr float kFrame = 1.0f / 60.0f;

// Something the scene installers bind, so injected objects can tell which
// container they were given.
struct SceneTag {
    std::string scene;
};

// A scene object that receives injection and says when, relative to its Awake.
class Probe final : public engine::MonoBehaviour, public kit::IInjectable {
public:
    // The tag stays null if the container has none, which tells a wrong container from the right
    // one. The count exposes a second injection, and the Awake state is noted at this moment
    // because it can't be recovered later.
    void Inject(kit::DiContainer& container) override {
        tag = container.TryResolve<SceneTag>();
        injectedBeforeAwake = !HasAwoken();
        ++injections;
    }
    SceneTag* tag = nullptr;
    bool injectedBeforeAwake = false;
    int injections = 0;
};

// Found by the container in the scene hierarchy.
class Marker final : public engine::MonoBehaviour {};

// Installs the scene's tag and records what the registry says while it runs.
class TagInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override {
        // Read while the installer is running, so that a test can tell whether the container was
        // registered before or after its bindings were made.
        registeredWhileInstalling = PKSceneContext::HasContext(SceneContextType::Meta);
        container.BindInstance(tag);
        if (bindMarker) {
            container.Bind<Marker>().FromComponentInHierarchy();
        }
    }
    SceneTag tag;
    bool bindMarker = false;
    bool registeredWhileInstalling = false;
};

// The forced-update check, held until the test lets it finish; it notes
// the frame it was asked in and whether the menu was being preloaded then.
class HeldVersionCheck final : public Online::IForcedUpdateHandler {
public:
    kit::Task<> CheckVersion() override {
        // Noted before the wait begins, so a test can see that the check was asked for while it is
        // still unanswered. Until then askedAt stays at -1, which the test polls for.
        askedAt = engine::Time::frameCount();
        menuPreloading = PKSceneContext::ResolveUsingDi<GameSceneManager>(SceneContextType::Project)
                             .Get(SceneType::Menu)
                             .IsLoadPending();
        kit::Task<> answer = release.Task();
        co_await answer;
    }
    kit::TaskCompletionSource<> release;
    int64_t askedAt = -1;
    bool menuPreloading = false;
};

// Puts the held check in place of the project's own.
class HeldVersionCheckInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override {
        container.Rebind<Online::IForcedUpdateHandler>().FromInstance(check);
    }
    // Not owned. The fixture holds the object and declares it before the engine, so it outlives
    // the containers that use it.
    HeldVersionCheck* check = nullptr;
};

// The order of the members is part of the set-up: whatever the engine's containers use is declared
// before the engine, and so is destroyed after it.
class ContextTest : public ::testing::Test {
protected:
    ContextTest() {
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = dir.Path().string();
        settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR);
        application.Configure(settings);
        // Subscribed before any scene is loaded, so the list holds the events of the very first
        // container as well.
        trace = StartupTrace::Subscribe([this](const StartupEvent& event) { events.push_back(event); });
        server.Start();
        // Created here and not among the member initialisers because it takes the engine, which is
        // declared after it and isn't built yet when this member is.
        signIn = std::make_unique<Online::SignInPlatform>(engine, backends::SignInSettings{});
        StartupServices services;
        // Looks at heldCheck when it is called, not when it is handed over. A test can therefore
        // set the check after the fixture is built, as long as it does so before the loader brings
        // the project context up; with none set, the project's own check stays.
        services.addProjectInstallers = [this](engine::GameObject& root) {
            if (heldCheck) {
                root.AddComponent<HeldVersionCheckInstaller>()->check = heldCheck.get();
            }
        };
        services.configureCloudSave = [this](Online::CloudSaveInstaller& installer) {
            // Both environments lead to the local server, so the tests don't depend on which of
            // the two the session selects.
            for (auto env : {Online::ServerClientEnvironment::Dev, Online::ServerClientEnvironment::Prod}) {
                installer.sessionSettings.baseUrls[env] = server.BaseUrl();
            }
            installer.device.secureStorage = &keychain;
            installer.device.signIn = signIn.get();
        };
        // Without the scenes after the loader: the tests register their own.
        StartupContent::RegisterProjectContext(engine, std::move(services));
        StartupContent::RegisterLoaderScene(engine);
    }

    // Static, with the directory passed in, because it runs while the server member is being
    // initialised and the rest of the fixture doesn't exist yet. The fixed seed keeps the server's
    // random choices the same from run to run, and the empty log function keeps it quiet.
    static backends::GameServerSettings ServerSettings(const kit::testing::TempDir& dir) {
        backends::GameServerSettings settings;
        settings.databasePath = (dir.Path() / "server.sqlite").string();
        settings.randomSeed = 7;
        settings.log = [](kit::LogLevel, const std::string&) {};
        return settings;
    }

    // The game server's answers arrive between two frames, as in the runner.
    void Step(int frames) {
        auto& web = engine.Service<engine::WebRequestService>();
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kFrame);
            // Limited to 8 waits per frame, so a request that gets no answer slows the step down
            // but can't hang the test.
            for (int round = 0; round < 8 && web.PendingCount() > 0; ++round) {
                web.WaitForActivity(100);
            }
        }
    }

    // The loader opens with its context switched off; the loading
    // controller switches it on after a tenth of a second, and the
    // containers install as it starts.
    void StepUntilInstalled() {
        // Stops at the first frame that has a project context, so callers see the state right
        // after installation. The limit of 30 frames is half a second, well above the expected
        // tenth.
        for (int i = 0; i < 30 && ProjectContext::Instance() == nullptr; ++i) {
            Step(1);
        }
        ASSERT_NE(ProjectContext::Instance(), nullptr) << "the loader never switched its context on";
    }

    void RegisterMetaScene(bool bindMarker = false) {
        // The builder runs later, when the scene is loaded, so it captures the flag by value; by
        // then this method has returned.
        engine.Scenes().RegisterScene("MetaScene", [bindMarker](engine::Scene) {
            engine::GameObject* context = engine::GameObject::Create("SceneContext");
            context->AddComponent<SceneContext>();
            context->AddComponent<MetaInstaller>();
            auto* tags = context->AddComponent<TagInstaller>();
            tags->tag.scene = "MetaScene";
            tags->bindMarker = bindMarker;
            engine::GameObject::Create("Placed")->AddComponent<Probe>();
            engine::GameObject* hidden = engine::GameObject::Create("Hidden");
            hidden->AddComponent<Probe>();
            hidden->AddComponent<Marker>();
            // Switched off only after its components are added. With "Placed" left active, the
            // scene holds one probe of each kind, and the marker sits on the inactive one.
            hidden->SetActive(false);
        });
    }

    // Gives one entry per installed container in the order of the events, as frame and name, such
    // as "8 Project". Comparing the list checks frame, order and number together.
    std::vector<std::string> Installed() const {
        std::vector<std::string> names;
        for (const StartupEvent& event : events) {
            if (event.kind == StartupEvent::Kind::ContainerInstalled) {
                names.push_back(std::to_string(event.frame) + " " + event.container);
            }
        }
        return names;
    }

    // The first member, hence the last to be destroyed: the server's database and the engine's
    // saved data both lie inside it.
    kit::testing::TempDir dir;
    // The project container's clock asks the time service at once; this one
    // answers on loopback instead of the real address.
    Online::testing::LocalTimeService timeService;
    // The cloud save signs the device in to this one.
    backends::GameServer server{ServerSettings(dir)};
    Online::MemorySecureStorage keychain;
    // Outlives the engine, whose project container holds the server session.
    std::unique_ptr<Online::SignInPlatform> signIn;
    // Set before the loader opens, it answers the project's version check.
    std::unique_ptr<HeldVersionCheck> heldCheck;
    engine::Engine engine;
    std::vector<StartupEvent> events;
    // Declared last and so destroyed first, before the event list that its callback writes to.
    kit::Disposable trace;
};

TEST_F(ContextTest, TheLoaderBuildsTheProjectContainerFirstAndNeverRegistersItsOwn) {
    // The loader preloads the menu once start-up has finished.
    engine.Scenes().RegisterScene("Level_0", [](engine::Scene) {});
    kit::LogCapture log;
    engine.Scenes().LoadScene(StartupContent::LoaderScene);
    Step(7);
    EXPECT_EQ(ProjectContext::Instance(), nullptr) << "nothing before the loading controller's 0.1 s";
    StepUntilInstalled();

    ProjectContext* project = ProjectContext::Instance();
    ASSERT_NE(project, nullptr);
    auto* loader = engine.Scenes().GetSceneByName("Loader").FindComponent<SceneContext>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->Container(), nullptr);
    // Both containers install in frame 8, the project's before the loader's, which needs it as its
    // parent.
    EXPECT_EQ(Installed(), (std::vector<std::string>{"8 Project", "8 Loader"}));
    EXPECT_EQ(loader->Container()->Parent(), project->Container());
    EXPECT_EQ(project->gameObject()->scene().name(), "DontDestroyOnLoad");

    EXPECT_EQ(PKSceneContext::LatestType(), SceneContextType::Project);
    // Asking for the latest context gives the project's container even though the loader's was
    // installed after it, because the loader's is not registered.
    EXPECT_EQ(PKSceneContext::GetContainerFor(SceneContextType::Latest), project->Container());
    EXPECT_FALSE(PKSceneContext::HasContext(SceneContextType::Loading));

    // Each container has its own manager; the project's services reach the scene.
    auto& projectManager = project->Container()->Resolve<InitializablesManager>();
    auto& loaderManager = loader->Container()->Resolve<InitializablesManager>();
    EXPECT_NE(&projectManager, &loaderManager);
    EXPECT_NE(loader->Container()->TryResolve<Online::ITimeProvider>(), nullptr);
    // Exactly one line for two containers: the scene reaches the clock through its parent and does
    // not install a second one.
    EXPECT_EQ(log.CountContaining("[SystemTime Util]: Trusted time will be used"), 1u);

    Step(50);
    EXPECT_TRUE(projectManager.AllInitFinished());
    EXPECT_TRUE(loaderManager.AllInitFinished());
    // The first exemption matches its text anywhere in a message, the second only at the
    // beginning, since rfind with position 0 tests for a prefix. Any other warning or error fails
    // the test.
    for (const kit::LogEntry& entry : log.Entries()) {
        // The screens and the progression that other work brings are not
        // this test's business.
        const bool absent = entry.message.find("No registered screen") != std::string::npos ||
                            entry.message.rfind("No progression is installed", 0) == 0;
        if (!absent) {
            EXPECT_NE(entry.level, kit::LogLevel::Error) << entry.message;
            EXPECT_NE(entry.level, kit::LogLevel::Warning) << entry.message;
        }
    }
}

// The loader's tail, once every start-up source has finished: the menu is
// preloaded, the version check runs and is waited for, 0.2 s pass, the fade
// panel opens over 0.1 s and only then is the title scene activated.
TEST_F(ContextTest, TheLoaderPreloadsTheMenuChecksTheVersionWaitsFadesAndActivatesTheTitleScene) {
    engine.Scenes().RegisterScene("Level_0", [](engine::Scene) {});
    // Has to be in place before the loader is opened, because the project's installers are added
    // while the context is being built.
    heldCheck = std::make_unique<HeldVersionCheck>();
    engine.Scenes().LoadScene(StartupContent::LoaderScene);
    StepUntilInstalled();
    GameSceneManager* scenes = &PKSceneContext::ResolveUsingDi<GameSceneManager>(SceneContextType::Project);
    UIManager* ui = &PKSceneContext::ResolveUsingDi<UIManager>(SceneContextType::Project);

    for (int i = 0; i < 120 && heldCheck->askedAt < 0; ++i) {
        Step(1);
    }
    ASSERT_GE(heldCheck->askedAt, 0) << "the loader never asked for the version check";
    int64_t allReady = -1;
    // Runs through the whole list without stopping, so the last matching event counts. The
    // comparison below allows the same frame, as the check may follow the final source at once.
    for (const StartupEvent& event : events) {
        if (event.kind == StartupEvent::Kind::AfterAllListenerCalled && event.listener == "LoadingController") {
            allReady = event.frame;
        }
    }
    ASSERT_GE(allReady, 0);
    EXPECT_GE(heldCheck->askedAt, allReady) << "the check comes after every start-up source";
    EXPECT_TRUE(heldCheck->menuPreloading) << "the menu is being preloaded when the check is asked";

    // A check that takes its time holds everything after it.
    Step(60);
    EXPECT_FALSE(ui->IsOpen<Menus::IFadePanel>());
    EXPECT_EQ(scenes->ActiveScene().Value(), SceneType::Loader);

    heldCheck->release.TrySetResult();
    const int64_t released = engine::Time::frameCount();
    int64_t fadeOpened = -1;
    int64_t titleActive = -1;
    for (int i = 0; i < 120 && titleActive < 0; ++i) {
        Step(1);
        // Keeps the first frame in which the panel is open; without the test for a negative value,
        // each later frame would overwrite it.
        if (fadeOpened < 0 && ui->IsOpen<Menus::IFadePanel>()) {
            fadeOpened = engine::Time::frameCount();
        }
        if (scenes->ActiveScene().Value() == SceneType::Menu) {
            titleActive = engine::Time::frameCount();
        }
    }
    ASSERT_GE(fadeOpened, 0) << "the fade panel never opened";
    ASSERT_GE(titleActive, 0) << "the title scene never came";
    // The 0.2 s make 12 frames of 1/60 s, and the panel is seen open one frame after that. The
    // count is exact, so a changed delay shows up even if it is a single frame off.
    EXPECT_EQ(fadeOpened - released, 13) << "0.2 s after the check";
    // A lower bound of 6 frames for 0.1 s, as activating the scene may take some more.
    EXPECT_GE(titleActive - fadeOpened, 6) << "after the fade's 0.1 s";
}

TEST_F(ContextTest, TheProjectContextSetsUpTheDeviceOnceItStarts) {
    // A value other than the expected 60, so that the check below can only pass if the start-up
    // has set the rate.
    engine.Service<engine::ApplicationService>().SetTargetFrameRate(30);
    engine.Scenes().LoadScene(StartupContent::LoaderScene);
    StepUntilInstalled();
    engine::Input::SetMultiTouchEnabled(false); // as if something had switched it off after installing
    auto& counter = ProjectContext::Instance()->Container()->Resolve<backends::IPublisherSdk>().FrameRateCounter();
    // Still off although the container is installed, which shows that the device set-up belongs to
    // the context's start, one frame later.
    EXPECT_EQ(counter.Mode(), backends::FrameRateCounterMode::Off);
    Step(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(counter.Mode(), backends::FrameRateCounterMode::Background);
}

TEST_F(ContextTest, AMetaContainerRegistersAfterItsInstallersAndLeavesWithItsScene) {
    RegisterMetaScene();
    engine.Scenes().LoadScene(StartupContent::LoaderScene);
    StepUntilInstalled();
    // Additive, so the loader's scene stays open and the meta container appears beside it.
    engine.Scenes().LoadScene("MetaScene", engine::LoadSceneMode::Additive);
    Step(1);
    auto* meta = engine.Scenes().GetSceneByName("MetaScene").FindComponent<SceneContext>();
    ASSERT_NE(meta, nullptr);
    EXPECT_FALSE(meta->GetComponent<TagInstaller>()->registeredWhileInstalling);
    EXPECT_EQ(PKSceneContext::LatestType(), SceneContextType::Meta);
    EXPECT_EQ(PKSceneContext::GetContainerFor(SceneContextType::Meta), meta->Container());
    EXPECT_NE(meta->Container()->TryResolve<Meta::Shop::BundleOfferController>(), nullptr)
        << "the timed offers run in the meta scene";

    engine.Scenes().UnloadSceneAsync("MetaScene");
    Step(1);
    EXPECT_FALSE(PKSceneContext::HasContext(SceneContextType::Meta));
    // The latest type falls back to the project once the meta scene has gone, so later lookups
    // don't end at a container that was dropped.
    EXPECT_EQ(PKSceneContext::LatestType(), SceneContextType::Project);
}

TEST_F(ContextTest, SceneObjectsAreInjectedOnceFromTheirSceneContainer) {
    RegisterMetaScene(true);
    engine.Scenes().LoadScene(StartupContent::LoaderScene);
    StepUntilInstalled();
    engine.Scenes().LoadScene("MetaScene", engine::LoadSceneMode::Additive);
    const engine::Scene scene = engine.Scenes().GetSceneByName("MetaScene");
    Step(1);
    auto* context = scene.FindComponent<SceneContext>();
    ASSERT_NE(context, nullptr);

    // Placed by the builder: injected when the context starts, inactive ones too.
    for (const char* name : {"Placed", "Hidden"}) {
        // Exactly one injection is expected for the inactive object too, though it does not wake
        // up in this scene.
        auto* probe = scene.FindGameObject(name)->GetComponent<Probe>();
        EXPECT_EQ(probe->injections, 1) << name;
        ASSERT_NE(probe->tag, nullptr) << name;
        EXPECT_EQ(probe->tag->scene, "MetaScene");
    }
    // Found in the hierarchy, inactive objects included.
    EXPECT_EQ(&context->Container()->Resolve<Marker>(), scene.FindGameObject("Hidden")->GetComponent<Marker>());

    // Made from a template later: injected before its first Awake.
    engine.Prefabs().Register("Popup", [](engine::GameObject& root) { root.AddComponent<Probe>(); });
    engine::GameObject* popup = SceneInjector::InstantiatePrefab(*context->Container(), "Popup");
    ASSERT_NE(popup, nullptr);
    auto* probe = popup->GetComponent<Probe>();
    // An object made at run time must have its services before its Awake can use them, so
    // injection has to come between building the template and waking it.
    EXPECT_TRUE(probe->injectedBeforeAwake);
    EXPECT_EQ(probe->injections, 1);
    EXPECT_EQ(popup->name(), "Popup(Clone)");
}

TEST_F(ContextTest, AnInstallerThatFailsLeavesTheSceneWithoutAContainerAndSaysWhy) {
    struct Broken {
        Broken() { throw std::runtime_error("no such asset"); }
    };
    class BrokenInstaller final : public MonoInstaller {
    public:
        // NonLazy has the object built when the container starts, so its exception is raised then;
        // a lazy binding would fail only once somebody asked for it.
        void InstallBindings(kit::DiContainer& container) override { container.Bind<Broken>().AsSingle().NonLazy(); }
    };
    engine.Scenes().RegisterScene("Broken", [](engine::Scene) {
        engine::GameObject* context = engine::GameObject::Create("SceneContext");
        context->AddComponent<SceneContext>();
        context->AddComponent<BrokenInstaller>();
    });
    kit::LogCapture log;
    engine.Scenes().LoadScene("Broken");
    Step(2);
    auto* context = engine.Scenes().GetSceneByName("Broken").FindComponent<SceneContext>();
    EXPECT_EQ(context->Container(), nullptr);
    // The message names the container after its scene and carries the exception's own text. A
    // count of one also rules out a repeated attempt in the second frame.
    EXPECT_EQ(log.CountContaining("Container 'Broken' failed to start: no such asset"), 1u);
    // This test opens no loader, yet a project context exists: the scene's context brings it up as
    // the parent it needs, and the failure of the child leaves it in place.
    EXPECT_NE(ProjectContext::Instance()->Container(), nullptr) << "the project container is unharmed";
}

TEST_F(ContextTest, DestroyingTheProjectContextDropsTheSceneContainersFirst) {
    kit::LogCapture log;
    engine.Scenes().LoadScene(StartupContent::LoaderScene);
    StepUntilInstalled();
    // Fetched beforehand. The component belongs to the loader's scene and survives the project's
    // object, so it can still be asked afterwards whether its container is gone.
    auto* loader = engine.Scenes().GetSceneByName("Loader").FindComponent<SceneContext>();
    engine::Object::Destroy(ProjectContext::Instance()->gameObject());
    Step(1);
    EXPECT_EQ(ProjectContext::Instance(), nullptr);
    EXPECT_EQ(loader->Container(), nullptr);
    EXPECT_EQ(PKSceneContext::LatestType(), SceneContextType::None);
    // The loader's container has the project's as its parent, so it must go first. The capture
    // began before the loader was opened, so errors from start-up count here as well as those from
    // the teardown.
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Game::Core::SceneContext_test
