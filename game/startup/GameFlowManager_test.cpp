/*
 * Runs the game flow manager inside a real project container on a test engine and compares the
 * order of what it does with expected event lists. One rig builds the engine scenes, the screens
 * and the containers, and listens to signals, screen events and scene changes. A test starts the
 * rig in a scene, fires a signal, opens a screen or calls the flow, steps frames, and then reads
 * the journal. The rig also plays the part of the mission scene by answering load requests from an
 * end-of-frame hook. Set-up order matters: configuration before the testbed starts, signals
 * declared before the container starts, and listening last.
 */
#include "game/core/flow/GameFlowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/FadePopupProperties.h"
#include "game/core/ui/IArmoryScreen.h"
#include "game/core/ui/IDooberScreen.h"
#include "game/core/ui/IFleetManagementScreen.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/core/ui/ITopPanelHUD.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/TransientData.h"
#include "game/menus/common/FadePanel.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "game/modes/fourx/types/FourXSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/crosspromo/CrossPromo.h"
#include "game/online/performance/ScenePerformanceManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Core::GameFlowManager_test {
namespace {

using Lumarth::UIFramework::LayerInfo;
using Lumarth::UIFramework::LayerType;
using Lumarth::UIFramework::OnScreenEvent;
using Lumarth::UIFramework::ScreenInfo;
using Lumarth::UIFramework::ScreenPropertiesBase;
using Lumarth::UIFramework::ScreenType;
using Events = std::vector<std::string>;

// One tick at 60 frames per second, so waits in seconds become frame counts: 0.2 s is 12 frames, 2
// s is 120, and the 150 frames in Settle are 2.5 s.
constexpr float Dt = 1.0f / 60.0f;
const char* FeaturesFile = "Configs/Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfigurationDeserialized.json";

// A screen with a type and lookup interfaces but no behaviour. Tests and the flow can open or
// query it through an interface such as IArmoryScreen, and whatever the journal then shows comes
// from the flow.
template <ScreenType Kind, class... TInterfaces>
class TestScreen : public Lumarth::UIFramework::UIScreen<>, public TInterfaces... {
public:
    ScreenType GetScreenType() const override { return Kind; }
};
class TopHud final : public TestScreen<ScreenType::Panel, ITopPanelHUD> {
public:
    void SetBackButtonState(Menus::TopPanelButtonState) override {}
};
class MenuScreen final : public TestScreen<ScreenType::NavChild, IMenuScreen> {};
class ArmoryScreen final : public TestScreen<ScreenType::NavChild, IArmoryScreen> {};
class MetaScreen final : public TestScreen<ScreenType::NavChild, IMetaScreen> {};
class DooberScreen final : public TestScreen<ScreenType::Panel, IDooberScreen> {};
class FleetManagementScreen final : public TestScreen<ScreenType::NavChild, Fleet::IFleetManagementScreen> {};

// The tests fill this with designated initializers, which must follow the declaration order, so
// moving a field breaks the call sites. The defaults start in the menu's scene with ports on and
// no fleet.
struct RigOptions {
    // Makes Fleet the title scene instead of Menu. Tests that set it also set startScene to
    // "Fleet", so that the game starts in its own title scene.
    bool fleetUnlocked = false;
    // Sends the start on from the menu scene straight into a mission, as the "first run" case
    // shows.
    bool tutorialDirectly = false;
    // Written to the configuration only when false. Without ports the flow ignores the IsMeta flag
    // at a mission's end and leaves it set.
    bool portsOn = true;
    // The engine scene the game was started from.
    const char* startScene = "Level_0";
};

// The project container as far as the game flow needs it, on a device whose
// configuration has finished, with the six scenes as empty builders. The
// mission scene's own services are not there: the rig answers the mission
// load request itself, a few frames after it came, and gives the mission
// scene a container whose start-up has nothing to wait for.
//
// Journal: what happened, in order: the flow's signals, the fade panel's
// screen events, the scene manager's active scene, and at the end of every
// frame whether the flow holds input blocked, when that changed (so it comes
// after what happened during that frame).
struct FlowRig {
    // Puts a visible gap between request and answer: a load requested in frame 200 is answered by
    // the hook once the frame count reaches 205.
    static constexpr int MissionLoadFrames = 5;

    // Declared first, so it already records while the testbed and the container start, and
    // Problems() can show warnings from the set-up too.
    kit::LogCapture log;
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    Lumarth::UIFramework::UISettings settings;
    // Handed to the data manager by address. A test can therefore change ShowArmory or IsMeta in
    // the middle of a mission and the flow sees the new value.
    Data::TransientData transient;
    Data::DataManager data;
    // Members are destroyed in reverse order, so the mission container goes before its parent
    // project, and both go before the data, settings and testbed that were bound into them by
    // reference.
    std::unique_ptr<kit::DiContainer> project;
    std::unique_ptr<kit::DiContainer> mission;
    // This pointer and those to the flow, the scene manager and the UI manager are resolved from
    // the project container after its start. They are not owned here and must not outlive it.
    kit::SignalBus* bus = nullptr;
    GameFlowManager* flow = nullptr;
    GameSceneManager* scenes = nullptr;
    UIManager* ui = nullptr;
    Lumarth::UIFramework::UIFrame* frame = nullptr;
    // Each entry keeps the frame it was noted in. The text gives the order for comparisons, while
    // the frame lets FrameOf measure waits and Settle measure silence.
    std::vector<std::pair<int64_t, std::string>> journal;
    kit::CompositeDisposable listeners;
    kit::PhaseHook poll;
    // Empty until the first end of frame. That first reading is only a baseline and is not noted,
    // so a journal never opens with a change that did not happen.
    std::optional<bool> blocked;
    // Frame from which the load request is to be answered, or -1 when no answer is due. Settle
    // does not return while an answer is pending.
    int64_t answerLoadAt = -1;

    explicit FlowRig(RigOptions options = {}) {
        // The counter is static and outlives a rig. Without the reset, the second case of the
        // battle test would find 2 games played instead of 1.
        Pellan::Utils::PellanKeltaIntegration::CrossPromo::Reset();
        // Both variants are valid files: one lists Fleet with an empty unlock_configs, the other
        // has no entry for it. The file and the variables below must be in place before
        // bed.Start().
        bed.WriteAsset(FeaturesFile, options.fleetUnlocked ? R"({"FeatureUnlockConfigs": [{"feature_type": "Meta",
                                              "feature_value": "Fleet", "unlock_configs": []}]})"
                                                           : R"({"FeatureUnlockConfigs": []})");
        if (options.tutorialDirectly) {
            bed.SetVariable("CoreGameConfiguration", "ShouldDirectlyStartTutorialLevel", "true");
        }
        if (!options.portsOn) {
            bed.SetVariable("PortsConfiguration", "PortsOn", "false");
        }
        EXPECT_TRUE(bed.Start());
        engine::Engine& engine = bed.Engine();
        // The scenes need to exist by name only, so their builders do nothing. Level_0 is the one
        // the journal calls Menu: a rig started there reports "changed Mission from Menu". A
        // startScene has to be one of these names.
        for (const char* name : {"Loader", "Level_0", "MetaScene", "MissionScene", "FourXModeScene", "Fleet"}) {
            engine.Scenes().RegisterScene(name, [](engine::Scene) {});
        }
        engine.Scenes().LoadScene(options.startScene);

        LayerInfo panels;
        panels.Name = "PanelLayer";
        panels.Screens = {Info<TopHud>("TopHud"),       Info<MenuScreen>("Menu"),
                          Info<ArmoryScreen>("Armory"), Info<MetaScreen>("Meta"),
                          Info<DooberScreen>("Doober"), Info<FleetManagementScreen>("FleetManagement")};
        LayerInfo overlays;
        overlays.Name = "OverlayLayer";
        overlays.LayerType = LayerType::Panel;
        overlays.UseCustomScreenOrders = true;
        // This is the game's own fade panel and not a TestScreen, because the "fade in" and "faded
        // out" entries and their timing depend on how it really opens and closes.
        overlays.Screens = {Menus::FadePanel::RegisterTemplate(engine)};
        settings.layers = {panels, overlays};
        frame = settings.BuildUIFrame();

        data.Use({&transient}, {});
        project = std::make_unique<kit::DiContainer>("Project");
        // PKSceneContext is reached through static functions and so is shared by all rigs of the
        // process. Each container registered here has to be removed again before it is destroyed.
        PKSceneContext::InitSceneContext(*project, SceneContextType::Project);
        kit::SignalBusInstaller::Install(*project);
        ProjectSignals::DeclareSignals(*project);
        MissionSystemInstaller::DeclareSignals(*project);
        // Declared here in addition to the two groups above because Listen() subscribes to it, and
        // the fleet battle test expects the flow to fire it.
        kit::DeclareSignal<Fleet::FleetSignals::FleetBattleOpenRequestSignal>(*project);
        project->BindInstance(*frame);
        project->BindInstance(bed.Config());
        project->BindInstance(data);
        project->BindInterfacesAndSelfTo<GameSceneManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<UIManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<Pellan::PellanKeltaIntegration::PKAdsManager>().AsSingle();
        project->BindInterfacesAndSelfTo<GameFlow::ScenePerformanceManager>().AsSingle();
        project->BindInterfacesAndSelfTo<GameFlowManager, Data::IGameFlowProgression>().AsSingle().NonLazy();
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        flow = &project->Resolve<GameFlowManager>();
        scenes = &project->Resolve<GameSceneManager>();
        ui = &project->Resolve<UIManager>();
        // These two start-up calls are made by hand. The flow's own OnAllInitFinished is left to
        // the tests, since the loader test has to open its fade panel and run some frames before
        // it.
        scenes->OnInitFinishedFor(bed.Config());
        ui->StartAfterPlayerData(transient.ShowArmory);

        // The mission container exists from the start, so a normal battle finds it at once. It
        // holds nothing but an InitializablesManager with no work to wait for.
        mission = project->CreateSubContainer("Mission");
        mission->BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
        mission->Start();
        PKSceneContext::InitSceneContext(*mission, SceneContextType::Mission);
        // Puts the project back as the latest context. When the battle test later finds Mission
        // there, that is the flow's doing and not a leftover of this set-up.
        PKSceneContext::UpdateLatest(SceneContextType::Project);

        // Comes last so that nothing from the set-up gets into the journal.
        Listen();
    }

    // The listeners go first because their callbacks use the rig. The mission may already be null:
    // a test that plays the unloading of the mission scene removes and resets it itself.
    ~FlowRig() {
        listeners.Clear();
        if (mission) {
            PKSceneContext::RemoveContainer(*mission);
        }
        PKSceneContext::RemoveContainer(*project);
    }

    // Registers a prefab under the name as a side effect and returns the layer entry that points
    // at it. Names must differ, because the template is fetched back by name.
    template <class TScreen> ScreenInfo Info(const std::string& name) {
        bed.Engine().Prefabs().Register(name, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<TScreen>();
        });
        ScreenInfo info;
        info.Template = bed.Engine().Prefabs().Get(name);
        return info;
    }

    void Note(const std::string& what) { journal.emplace_back(Frame(), what); }

    void Listen() {
        // Separate from the "active" entries, which come from the scene manager's property. Other
        // events may fall between the two, such as "title screen" on the way back to the menu.
        listeners.Add(bus->Subscribe<SceneChangedSignal>([this](const SceneChangedSignal& s) {
            Note("changed " + std::string(SceneTypeName(s.ActivatedScene)) + " from " +
                 std::string(SceneTypeName(s.DeactivatedScene)));
        }));
        listeners.Add(bus->Subscribe<ShowTitleScreenRequestSignal>([this] { Note("title screen"); }));
        listeners.Add(bus->Subscribe<GameplayWillStartSignal>([this] { Note("gameplay will start"); }));
        // Only schedules the answer. Firing it from here would complete the load while the flow is
        // still inside its own request. The number noted is the progression: 0 for Regular, 2 for
        // a mission from the 4X map.
        listeners.Add(bus->Subscribe<MissionLoadRequestSignal>([this](const MissionLoadRequestSignal& s) {
            Note("mission load " + std::to_string(static_cast<int>(s.ProgressType)));
            answerLoadAt = Frame() + MissionLoadFrames;
        }));
        listeners.Add(bus->Subscribe<MissionUnloadRequestSignal>([this] { Note("mission unload"); }));
        listeners.Add(
            bus->Subscribe<MissionProgressTypeChangedSignal>([this](const MissionProgressTypeChangedSignal& s) {
                Note("progression " + std::to_string(static_cast<int>(s.ProgressType)));
            }));
        listeners.Add(
            bus->Subscribe<Fleet::FleetSignals::FleetBattleOpenRequestSignal>([this] { Note("fleet battle"); }));
        listeners.Add(ui->AddEventForScreen<Menus::IFadePanel>(OnScreenEvent::Opening, [this] { Note("fade in"); }));
        listeners.Add(ui->AddEventForScreen<Menus::IFadePanel>(OnScreenEvent::Closed, [this] { Note("faded out"); }));
        // Subscribing delivers the current scene at once. Skip(1) drops that value, so only real
        // changes are noted.
        listeners.Add(scenes->ActiveScene().Skip(1).Subscribe(
            [this](SceneType type) { Note("active " + std::string(SceneTypeName(type))); }));
        poll = bed.Engine().AddHook(kit::Phase::EndOfFrame, 0, [this] {
            // Whatever the method's name suggests, true means here that the flow holds input
            // blocked.
            const bool now = frame->HasUIInteractionUnblockRequest(flow);
            // Read once per frame, so a block taken and released within one frame leaves no entry.
            // A block taken in the frame of the fade appears after "fade in", as in the fleet
            // battle; one taken during the wait before the fade appears ahead of it, as in a
            // normal battle.
            if (!blocked || *blocked != now) {
                if (blocked) {
                    Note(now ? "input blocked" : "input free");
                }
                blocked = now;
            }
            if (answerLoadAt >= 0 && Frame() >= answerLoadAt) {
                // Cleared before firing, so the request is answered once and a new request made by
                // a handler of the answer keeps its own countdown.
                answerLoadAt = -1;
                Note("mission loaded");
                bus->Fire(MissionLoadCompleteSignal{});
            }
        });
    }

    int64_t Frame() { return bed.Engine().GetTime().frameCount; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Steps until nothing has been noted for 2.5 s (longer than any wait of
    // the flow).
    void Settle(int limit = 2000) {
        // An empty journal never counts as settled, so something must have been noted since the
        // last clear or the loop runs to the limit and fails. With the last entry in frame 500, it
        // returns in frame 651. The failure does not end the test, so later checks still report.
        for (int i = 0; i < limit; ++i) {
            Step();
            if (!journal.empty() && Frame() - journal.back().first > 150 && answerLoadAt < 0) {
                return;
            }
        }
        ADD_FAILURE() << "the flow did not settle";
    }
    Events Journal(size_t from = 0) const {
        Events events;
        for (size_t i = from; i < journal.size(); ++i) {
            events.push_back(journal[i].second);
        }
        return events;
    }
    // Finds the first match and gives -1 if there is none, which tests use as "did not happen".
    // Subtract two results only when both events are known to be in the journal.
    int64_t FrameOf(const std::string& what, size_t from = 0) const {
        for (size_t i = from; i < journal.size(); ++i) {
            if (journal[i].second == what) {
                return journal[i].first;
            }
        }
        return -1;
    }
    // The warnings and errors of the run, for failure messages.
    std::string Problems() const {
        std::string text;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level != kit::LogLevel::Info) {
                text += entry.message + "\n";
            }
        }
        return text;
    }
    bool FadeOpen() { return ui->IsOpen<Menus::IFadePanel>(); }

    // The game started in its start scene (not the loader), subscribed and settled.
    void StartFromScene() {
        flow->OnAllInitFinished();
        Settle();
        // Drops the entries of the start itself, so that expected lists begin with the test's own
        // action. The blocked state is kept, and later changes are measured against it.
        journal.clear();
    }
    // A battle from the menu, up to the mission being played.
    void PlayMission(MissionGameplayType type = MissionGameplayType::FirstPersonBattle) {
        // AbstractFire also reaches subscribers of the interface IMissionStartRequest. A plain
        // Fire would reach only those of the concrete signal type, and no battle would start.
        bus->AbstractFire(StartMissionButtonPressedSignal(type));
        Settle();
    }
    // Without a value the signal carries a null result, which the flow has to accept. Flags in the
    // transient data must be set before this call, because it steps until the return is complete.
    void EndMission(std::optional<bool> success) {
        std::shared_ptr<MissionResultData> result;
        if (success) {
            result = std::make_shared<MissionResultData>();
            result->MissionSuccess = *success;
        }
        bus->Fire(MissionEndedSignal(result));
        Settle();
    }
};

TEST(GameFlowBattle, ABattleStartRunsItsStepsInOrderAndWaitsForTheMissionsAnswer) {
    struct Case {
        const char* name;
        bool fleetUnlocked;
        int waitFrames; // from the button to the fade
    };
    // 2 s with the menu as title scene, 0.2 s with the fleet.
    const Case cases[] = {{"menu title", false, 120}, {"fleet title", true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowRig rig({.fleetUnlocked = c.fleetUnlocked, .startScene = c.fleetUnlocked ? "Fleet" : "Level_0"});
        rig.StartFromScene();
        const std::string title = c.fleetUnlocked ? "Fleet" : "Menu";

        // Taken before the button and with no step in between, so the difference to "fade in" is
        // exactly the flow's wait.
        const int64_t pressed = rig.Frame();
        rig.PlayMission();
        EXPECT_EQ(rig.Journal(), (Events{
                                     "gameplay will start",
                                     "input blocked",
                                     "fade in",
                                     "active Mission",
                                     "changed Mission from " + title,
                                     // LoadScene releases input at its end, before the load request.
                                     "input free",
                                     "mission load 0",
                                     "mission loaded",
                                     "faded out",
                                 }))
            << rig.Problems();
        EXPECT_EQ(rig.FrameOf("fade in") - pressed, c.waitFrames);
        // The one-frame gap is why "input free" stands before "mission load 0": the hook notes the
        // release at the end of the frame of the scene change, and the request follows in the
        // next.
        EXPECT_EQ(rig.FrameOf("mission load 0") - rig.FrameOf("changed Mission from " + title), 1);
        EXPECT_LT(rig.FrameOf("mission loaded"), rig.FrameOf("faded out"));
        EXPECT_EQ(Pellan::Utils::PellanKeltaIntegration::CrossPromo::GamesPlayedSinceLastCrossPromo(), 1);
        EXPECT_EQ(PKSceneContext::LatestType(), SceneContextType::Mission);
        // Counts the blocks of all holders, not just the flow's, so a block left behind by anyone
        // would show.
        EXPECT_EQ(rig.frame->BlockerCount(), 0u);
    }
}

TEST(GameFlowBattle, WithoutTheMissionsAnswerTheFadeStaysOpenOverFreeInput) {
    FlowRig rig;
    rig.StartFromScene();
    bool answered = false;
    // The mission never answers: a handler that drops the rig's countdown.
    kit::Disposable silence = rig.bus->Subscribe<MissionLoadRequestSignal>([&rig, &answered] {
        rig.answerLoadAt = -1;
        answered = true;
    });
    rig.bus->AbstractFire(StartMissionButtonPressedSignal());
    // 600 frames are 10 s. The first 2 s are the wait before the fade; the rest shows that no
    // timeout closes the panel in that time.
    rig.Step(600);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(rig.FadeOpen());
    EXPECT_EQ(rig.FrameOf("faded out"), -1);
    EXPECT_EQ(rig.Journal().back(), "mission load 0");
    // The scene change released the flow's block before the request.
    EXPECT_FALSE(rig.frame->HasUIInteractionUnblockRequest(rig.flow));
}

TEST(GameFlowBattle, TheNextMissionWaitsForTheMissionContainerOfItsOwnScene) {
    FlowRig rig;
    rig.StartFromScene();
    rig.PlayMission();
    rig.EndMission(true);
    // The menu's single-mode activation unloaded the mission scene, and its
    // container went with it.
    PKSceneContext::RemoveContainer(*rig.mission);
    rig.mission.reset();
    rig.journal.clear();

    rig.bus->AbstractFire(StartMissionButtonPressedSignal());
    // Far more than the 120 frames before the fade, so the flow has had time to reach the point
    // where it waits for the mission container.
    rig.Step(400);
    EXPECT_EQ(rig.FrameOf("mission load 0"), -1) << "no mission container yet";

    // The same steps as in the rig's constructor, except that the new container stays the latest
    // context, as it would after a scene load.
    rig.mission = rig.project->CreateSubContainer("Mission");
    rig.mission->BindInterfacesAndSelfTo<InitializablesManager>().AsSingle();
    rig.mission->Start();
    PKSceneContext::InitSceneContext(*rig.mission, SceneContextType::Mission);
    rig.Step(300);
    EXPECT_NE(rig.FrameOf("mission load 0"), -1) << rig.Problems();
    EXPECT_NE(rig.FrameOf("faded out"), -1);
}

TEST(GameFlowBattle, AFleetBattleOpensTheFleetSceneAndAnUnknownTypeOnlyWarns) {
    FlowRig rig;
    rig.StartFromScene();
    rig.PlayMission(MissionGameplayType::FleetBattle);
    EXPECT_EQ(rig.Journal(), (Events{"gameplay will start", "fade in", "input blocked", "active Fleet",
                                     "changed Fleet from Menu", "input free", "fleet battle", "faded out"}));
    EXPECT_EQ(rig.FrameOf("fade in"), rig.FrameOf("gameplay will start")) << "no wait before a fleet battle";

    rig.journal.clear();
    // A fresh capture, so the warning looked for below must come from this button press and not
    // from the fleet battle before it.
    kit::LogCapture log;
    rig.bus->AbstractFire(StartMissionButtonPressedSignal(static_cast<MissionGameplayType>(7)));
    rig.Step(60);
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_TRUE(log.Contains(kit::LogLevel::Warning, "Scene is not implemented for gameplay type: (7)"));
}

TEST(GameFlowStart, TheLoaderHandsOverToTheTitleSceneOrOnAFirstRunToTheTutorialMission) {
    struct Case {
        const char* name;
        bool tutorialDirectly;
        Events journal;
    };
    const Case cases[] = {
        {"title scene", false, {"active Menu", "changed Menu from Loader", "title screen", "faded out"}},
        // No announcement from the loader: the first change is the mission's,
        // and the loader's fade stays until the mission has loaded.
        {"first run",
         true,
         {"active Menu", "gameplay will start", "input blocked", "active Mission", "changed Mission from Menu",
          "input free", "mission load 0", "mission loaded", "faded out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowRig rig({.tutorialDirectly = c.tutorialDirectly, .startScene = "Loader"});
        // What the loader does: the fade panel over the screen, then the
        // title scene's activation once every start-up listener has run.
        auto loaderFade = std::make_shared<Menus::FadePopupProperties>();
        // 0.1 s is 6 frames, so the 10 steps below finish the opening. Its "fade in" is then
        // cleared, and the flow meets a panel that is already open.
        loaderFade->ShowDuration = 0.1f;
        rig.ui->Open<Menus::IFadePanel>(loaderFade);
        rig.Step(10);
        rig.journal.clear();
        rig.flow->OnAllInitFinished();
        rig.Step(30);
        EXPECT_TRUE(rig.journal.empty()) << "the flow waits for the title scene";
        // The task is kept in a variable while Settle() steps the frames it needs; the activation
        // is not complete when this line returns.
        kit::Task<> activation = rig.scenes->Activate(SceneType::Menu, engine::LoadSceneMode::Additive);
        rig.Settle();
        // Neither list contains "fade in": the loader's panel is still open, so the flow only has
        // to close it.
        EXPECT_EQ(rig.Journal(), c.journal);
        EXPECT_FALSE(rig.FadeOpen());
    }
}

// The rows fill this by position, and several neighbouring fields are bools, so two swapped values
// would compile without complaint. Keep the field order and the rows in step.
struct ReturnCase {
    const char* name;
    bool fromFourX;
    std::optional<bool> success; // nothing: the mission ended without a result
    bool showArmory;
    bool isMeta;
    bool portsOn;
    bool fleetUnlocked;
    Events journal; // from the mission's end
    // Shows whether the flag was consumed. It stays true only in the row without ports, where the
    // meta scene is not shown.
    bool isMetaAfter;
    MissionProgressType progressionAfter;
};

TEST(GameFlowReturn, TheMissionsEndShowsTheSceneItsFlagsAndProgressionAskFor) {
    // Together the rows give the order of precedence. After a regular mission, IsMeta wins if
    // ports are on, then ShowArmory leads to the menu even if Fleet is the title scene, and
    // otherwise the title scene follows. After a 4X mission the map returns, win or loss, except
    // that a loss with ShowArmory closes the map and resets the progression.
    const ReturnCase cases[] = {
        {"no flags: the title scene",
         false,
         true,
         false,
         false,
         true,
         false,
         {"fade in", "input blocked", "mission unload", "active Menu", "title screen", "changed Menu from Mission",
          "input free", "faded out"},
         false,
         MissionProgressType::Regular},
        {"no result counts as a loss, still the title scene",
         false,
         std::nullopt,
         false,
         false,
         true,
         true,
         {"fade in", "input blocked", "mission unload", "active Fleet", "title screen", "changed Fleet from Mission",
          "input free", "faded out"},
         false,
         MissionProgressType::Regular},
        {"armory with the fleet title: the menu",
         false,
         true,
         true,
         false,
         true,
         true,
         {"fade in", "input blocked", "mission unload", "active Menu", "title screen", "changed Menu from Mission",
          "input free", "faded out"},
         false,
         MissionProgressType::Regular},
        {"meta: the port scene, the flag consumed",
         false,
         true,
         false,
         true,
         true,
         false,
         {"fade in", "input blocked", "mission unload", "active Meta", "changed Meta from Mission", "input free",
          "faded out"},
         false,
         MissionProgressType::Regular},
        {"meta wins over the armory and is consumed",
         false,
         false,
         true,
         true,
         true,
         false,
         {"fade in", "input blocked", "mission unload", "active Meta", "changed Meta from Mission", "input free",
          "faded out"},
         false,
         MissionProgressType::Regular},
        {"meta without ports: the title scene, the flag kept",
         false,
         true,
         false,
         true,
         false,
         false,
         {"fade in", "input blocked", "mission unload", "active Menu", "title screen", "changed Menu from Mission",
          "input free", "faded out"},
         true,
         MissionProgressType::Regular},
        {"4X won: back to the map",
         true,
         true,
         true,
         false,
         true,
         false,
         {"fade in", "input blocked", "mission unload", "active FourXMode", "changed FourXMode from Mission",
          "input free", "faded out"},
         false,
         MissionProgressType::FourXMap},
        {"4X lost: back to the map",
         true,
         false,
         false,
         false,
         true,
         false,
         {"fade in", "input blocked", "mission unload", "active FourXMode", "changed FourXMode from Mission",
          "input free", "faded out"},
         false,
         MissionProgressType::FourXMap},
        {"4X lost with the armory flag: the map closes, the title scene",
         true,
         false,
         true,
         false,
         true,
         false,
         {"fade in", "input blocked", "mission unload", "progression 0", "active Menu", "title screen",
          "changed Menu from Mission", "input free", "faded out"},
         false,
         MissionProgressType::Regular},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlowRig rig({.fleetUnlocked = c.fleetUnlocked,
                     .portsOn = c.portsOn,
                     .startScene = c.fleetUnlocked ? "Fleet" : "Level_0"});
        rig.StartFromScene();
        if (c.fromFourX) {
            rig.bus->Fire(FourX::FourXModeOpenRequestSignal());
            rig.Settle();
            ASSERT_EQ(rig.flow->CurrentProgression().Value(), MissionProgressType::FourXMap);
            rig.bus->AbstractFire(
                FourX::MapMissionLoadRequestSignal(0.0f, SceneType::FourXMode, MissionGameplayType::FirstPersonBattle));
            rig.Settle();
            ASSERT_NE(rig.FrameOf("mission load 2"), -1) << "the map's progression goes with the request";
        } else {
            rig.PlayMission();
        }
        // The return is only meaningful from the mission scene, so a failed way in stops the test
        // here and does not produce a confusing journal.
        ASSERT_EQ(rig.scenes->ActiveScene().Value(), SceneType::Mission);
        // Set only now, while the mission is running, so that neither the start nor the way into
        // the mission can act on the flags.
        rig.transient.ShowArmory = c.showArmory;
        rig.transient.IsMeta = c.isMeta;
        rig.journal.clear();

        rig.EndMission(c.success);
        EXPECT_EQ(rig.Journal(), c.journal);
        EXPECT_EQ(rig.transient.IsMeta, c.isMetaAfter);
        EXPECT_EQ(rig.flow->CurrentProgression().Value(), c.progressionAfter);
        // The map's scene stays loaded behind the mission exactly as long as the 4X progression
        // lasts, and must be gone once the progression is back to Regular.
        EXPECT_EQ(rig.scenes->Get(SceneType::FourXMode).IsLoaded(),
                  c.progressionAfter == MissionProgressType::FourXMap);
        EXPECT_FALSE(rig.FadeOpen());
        EXPECT_EQ(rig.frame->BlockerCount(), 0u);
    }
}

TEST(GameFlowScenes, LoadingTheActiveSceneDoesNothingAndProgressionChangesAreAnnouncedOnce) {
    FlowRig rig;
    rig.StartFromScene();
    // The task is already complete without a single step, so a caller awaiting it goes on at once.
    // The 60 frames below show that nothing follows later either.
    kit::Task<> same = rig.flow->LoadScene(SceneType::Menu, true);
    EXPECT_TRUE(same.IsCompleted());
    rig.Step(60);
    EXPECT_TRUE(rig.journal.empty());

    // The second call sets the value that is already there and is not announced, so three calls
    // give two entries: 1 for RaidEvent and 0 for Regular.
    rig.flow->SetProgression(MissionProgressType::RaidEvent);
    rig.flow->SetProgression(MissionProgressType::RaidEvent);
    rig.flow->SetProgression(MissionProgressType::Regular);
    EXPECT_EQ(rig.Journal(), (Events{"progression 1", "progression 0"}));
}

TEST(GameFlowScenes, ASecondFadeInAndAFadeOutWithoutPanelReturnAtOnce) {
    FlowRig rig;
    rig.StartFromScene();
    kit::Task<> noFadeOut = rig.flow->FadeOut();
    EXPECT_TRUE(noFadeOut.IsCompleted());

    kit::Task<> fadeIn = rig.flow->FadeIn(0.3f);
    // Two of the 18 frames that 0.3 s takes: the panel is open but still fading. The second call
    // returns at once and does not wait for the first, which needs the 30 steps below.
    rig.Step(2);
    kit::Task<> second = rig.flow->FadeIn(0.3f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(fadeIn.IsCompleted());
    rig.Step(30);
    EXPECT_TRUE(fadeIn.IsCompleted());
    EXPECT_EQ(rig.Journal(), (Events{"fade in"}));
}

TEST(GameFlowScenes, TheArmoryAndTheFleetScreensMoveToTheirScenesAndTheMenuFollowsTheArmory) {
    FlowRig rig({.fleetUnlocked = true, .startScene = "Fleet"});
    rig.StartFromScene();
    ASSERT_TRUE(rig.ui->IsOpen<IMenuScreen>()) << "the title screen of the start";

    rig.ui->Open<IArmoryScreen>();
    rig.Settle();
    // Unlike the mission lists, "input free" comes after "faded out": here input is not released
    // before the frame in which the panel closes.
    EXPECT_EQ(rig.Journal(), (Events{"fade in", "input blocked", "active Menu", "title screen",
                                     "changed Menu from Fleet", "faded out", "input free"}))
        << rig.Problems();

    // The menu screen's opening goes to the title scene, but not while the
    // armory is open.
    rig.journal.clear();
    // The menu screen is open already, so it is closed first to get a real opening. With the
    // armory still open, that opening must not send the player back to the Fleet scene.
    rig.ui->Close<IMenuScreen>();
    rig.ui->Open<IMenuScreen>();
    rig.Step(200);
    EXPECT_TRUE(rig.journal.empty());

    rig.ui->Open<Fleet::IFleetManagementScreen>();
    rig.Settle();
    EXPECT_EQ(rig.Journal(), (Events{"fade in", "input blocked", "active Fleet", "title screen",
                                     "changed Fleet from Menu", "faded out", "input free"}));
}

} // namespace
} // namespace Game::Core::GameFlowManager_test
