/*
 * Builds a steppable copy of the game flow with one mission scene, for tests that fire signals and
 * check what the flow did and on which frame. The constructor starts a project container, then a
 * mission container below it, and only then the doubles for the battle world and the film between
 * chunks, because these need the bus and the units container. A load or transition request goes
 * out on the project bus, and a double answers it from an Update hook some frames later, so
 * nothing moves on until the test steps. The signals on that bus are written to a journal that
 * tests compare as text. Containers hold references to the rig's own data, so the order of members
 * and of teardown matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backends/publisher/LocalLocalizationTable.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/bonus/PlaneHuntLevelInfoPanel.h"
#include "game/battle/hud/hints/HintScreen.h"
#include "game/battle/hud/killcam/KillCamPanel.h"
#include "game/battle/hud/panel/BattleUiPanel.h"
#include "game/battle/hud/results/ResultPropertiesFactory.h"
#include "game/battle/hud/standins/StandInScreens.h"
#include "game/battle/hud/types/IBattleUi.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/results/CoreBonusRewardPanel.h"
#include "game/battle/hud/results/GuidedMissileScreen.h"
#include "game/battle/hud/results/LiteMatchResultScreen.h"
#include "game/battle/hud/results/LoseScreen.h"
#include "game/events/timed/RaidCancelScreen.h"
#include "game/battle/hud/results/WinScreen.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/mission/AverageShotGapCalculator.h"
#include "game/battle/mission/GameController.h"
#include "game/battle/mission/MissionSystemInstaller.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/systems/PlayerSystemsInstaller.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/damage/DamageRegistrationRequestSignal.h"
#include "game/battle/weapons/testing/TestGameUnit.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/DamageOperationInfo.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/startup/InitializablesManager.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/TransientData.h"
#include "game/menus/common/FadePanel.h"
#include "game/meta/progression/RankManager.h"
#include "game/modes/fleet/types/FleetSignals.h"
#include "game/online/ads/AdSignals.h"
#include "game/online/ads/PKAdsManager.h"
#include "game/online/crosspromo/CrossPromo.h"
#include "game/online/performance/ScenePerformanceManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::testing {

// The mission choice as the test sets it: by default a regular mission of
// `chunks` chunks, each a regular level with end conditions. `next` replaces
// the default; a throwing or empty answer is a progression without mission.
class ScriptedMissions final : public IMissionConfigManager {
public:
    std::shared_ptr<MissionConfig> GetNextMissionConfig(Core::MissionProgressType progressType) override {
        // Counted before the answer is made, so a `next` that throws still shows up as one
        // request.
        ++asked;
        if (next) {
            return next(progressType);
        }
        // The fields are read at each request, so a test may change them after the rig is built
        // and the next mission follows them.
        return Make(progressType, chunks, levelType, 3, hasEndConditions);
    }
    // Only records the success. The choice does not advance, so the next request gets the same
    // kind of mission again unless the test changes the fields or `next`.
    void OnMissionSuccess(Core::MissionProgressType progressType) override { successes.push_back(progressType); }

    // Builds a mission without needing an instance, so a `next` function can call it with its own
    // values. With chunkCount 2 it makes levels 10 and 11, with chunk info (0, 2) and (1, 2); with
    // 0 it makes a mission whose level list is empty.
    static std::shared_ptr<MissionConfig> Make(Core::MissionProgressType progressType, int chunkCount,
                                               LevelType type = LevelType::Regular, int playerLevel = 3,
                                               bool hasEndConditions = true) {
        std::vector<std::shared_ptr<LevelRuntimeConfig>> runtimes;
        for (int i = 0; i < chunkCount; ++i) {
            const LevelIdentifier id(10 + i, type);
            auto runtime = std::make_shared<LevelRuntimeConfig>(id, LevelConfig(id));
            runtime->WithChunkInfo(i, chunkCount).WithBaseTorpedoCount(5);
            runtime->HasLevelEndConditions = hasEndConditions;
            runtimes.push_back(runtime);
        }
        return std::make_shared<MissionConfig>(progressType, playerLevel, std::move(runtimes));
    }

    int chunks = 1;
    LevelType levelType = LevelType::Regular;
    bool hasEndConditions = true;
    // An empty function means the default mission. Once set, it makes the other settings here
    // irrelevant, as its result is returned unchanged.
    std::function<std::shared_ptr<MissionConfig>(Core::MissionProgressType)> next;
    int asked = 0;
    std::vector<Core::MissionProgressType> successes;
};

// The battle world as the mission run sees it: answers each level load
// request `loadFrames` frames later, with the completion or, when `failLoads`
// is set, with the failure; spawns `enemiesPerLevel` enemy ships into the
// units container before it answers; empties the container on unload.
class FakeBattleWorld {
public:
    FakeBattleWorld(kit::SignalBus& bus, Units::IUnitsContainer& units, engine::Engine& engine)
        : _bus(bus), _units(units) {
        // There is one slot for the due frame, not a queue: a second request before the answer
        // moves the due frame, and both get a single answer. With loadFrames 1, a request on frame
        // 100 is answered in the first Update whose frame count is 101 or more.
        _subscriptions.Add(bus.Subscribe<LevelLoadRequestSignal>(
            [this, &engine] { answerAt = engine.GetTime().frameCount + loadFrames; }));
        _subscriptions.Add(bus.Subscribe<LevelUnloadRequestSignal>([this] { Clear(); }));
        _hook = engine.AddHook(kit::Phase::Update, 0, [this, &engine] {
            if (answerAt >= 0 && engine.GetTime().frameCount >= answerAt) {
                // Cleared before answering, so that a load request raised while the answer is
                // being handled can set a new due frame without it being wiped afterwards.
                answerAt = -1;
                Answer();
            }
        });
    }
    // Still calls into the units container, so the world has to go before the mission container
    // that owns it.
    ~FakeBattleWorld() { Clear(); }

    // A failed load returns before any ship is made. On success the ships are in the container
    // before the completion fires, so a listener that counts targets on completion finds them all.
    void Answer() {
        if (failLoads) {
            // The name is fixed: it is the first chunk's number in ScriptedMissions::Make and
            // stays the same when a later chunk fails.
            _bus.Fire(LevelLoadFailedSignal("Level_10"));
            return;
        }
        for (int i = 0; i < enemiesPerLevel; ++i) {
            Spawn("Enemy" + std::to_string(i), ::Game::UnitType::Destroyer, Units::UnitBehaviour::Enemy,
                  Units::UnitNavigationSpace::Naval);
        }
        _bus.Fire(LevelLoadCompleteSignal{});
    }

    // A unit with 100 health in the container.
    Weapons::Testing::TestGameUnit* Spawn(const std::string& name, ::Game::UnitType type,
                                          Units::UnitBehaviour behaviour, Units::UnitNavigationSpace space) {
        Weapons::Testing::TestGameUnit* unit = Weapons::Testing::MakeTestUnit(name, 100);
        // Type, behaviour and space are set before the unit joins the container, so they are
        // already in place for whatever looks at the unit on being added.
        unit->CoreGameUnit()->SetAuthoredValues(type, behaviour, space, false);
        _units.AddUnit(unit->CoreGameUnit());
        // Remembered so that Clear can destroy it. The pointer handed to the test is therefore
        // good only until the next level unload or the end of the world.
        spawned.push_back(unit);
        return unit;
    }

    // Runs on each unload request and at the end of the world. The container lets go of the units
    // before their objects are destroyed, so it never lists a destroyed one. It drops all its
    // units, also those a test added itself, but only the ones made by Spawn are destroyed here.
    void Clear() {
        _units.RemoveAllUnits();
        for (Weapons::Testing::TestGameUnit* unit : spawned) {
            engine::Object::Destroy(unit->gameObject());
        }
        spawned.clear();
    }

    int loadFrames = 1;
    bool failLoads = false;
    int enemiesPerLevel = 0;
    // The frame on which the pending load is answered; negative while no load is pending.
    int64_t answerAt = -1;
    std::vector<Weapons::Testing::TestGameUnit*> spawned;

private:
    kit::SignalBus& _bus;
    Units::IUnitsContainer& _units;
    kit::CompositeDisposable _subscriptions;
    kit::PhaseHook _hook;
};

// The film between two chunks as the mission run sees it: both of its
// events `frames` frames after the request, unless `answer` is off (a test
// that plays the real transition, or none).
class FakeChunkTransition {
public:
    FakeChunkTransition(kit::SignalBus& bus, engine::Engine& engine) {
        _subscription = bus.Subscribe<ChunkTransitionRequestSignal>([this, &engine](const ChunkTransitionRequestSignal& s) {
            // Read when the request arrives, not when it falls due: a request that comes while
            // this is off is dropped for good, and switching it off later does not stop one
            // already waiting.
            if (answer) {
                _pending.push_back({engine.GetTime().frameCount + frames, s.DepartureCompleted, s.ArrivalCompleted});
            }
        });
        _hook = engine.AddHook(kit::Phase::Update, 0, [this, &engine] {
            // Due requests are first moved out of the waiting list and only then answered. An
            // event handler may ask for another transition, which appends to _pending, and that
            // must not happen while the list is being walked.
            std::vector<Pending> due;
            std::erase_if(_pending, [&](const Pending& p) {
                if (engine.GetTime().frameCount < p.at) {
                    return false;
                }
                due.push_back(p);
                return true;
            });
            for (const Pending& p : due) {
                // Raised before the events run, so a handler that reads it already sees this
                // transition counted.
                ++answered;
                // Departure comes before arrival, both within the same Update. Neither pointer is
                // checked, so a request has to carry both events.
                p.departure->SafeInvoke();
                p.arrival->SafeInvoke();
            }
        });
    }

    bool answer = true;
    int frames = 1;
    int answered = 0;

private:
    // Shares ownership of the two events, so they live until the answer even if the sender has let
    // go of them.
    struct Pending {
        int64_t at = 0;
        std::shared_ptr<Core::ObservableEvent<>> departure;
        std::shared_ptr<Core::ObservableEvent<>> arrival;
    };
    std::vector<Pending> _pending;
    kit::Disposable _subscription;
    kit::PhaseHook _hook;
};

// The game flow and the mission scene's run on one device whose
// configuration has finished: the project container with the flow, the
// screens (the HUD, the plane hunt's clock, the hint screen, the battle's
// stand-ins and the fade), the player's data and the
// rank manager; the mission container with the pause, the units, the shot
// gaps, the result properties, the game controller and the mission manager;
// a scripted mission choice, a fake battle world and a fake transition.
//
// Journal: the mission signals in the order they came, with their frame.
struct MissionRunRig {
    // The length of each stepped frame. StepSeconds counts with the same 60 frames a second, so
    // the two have to change together.
    static constexpr float Dt = 1.0f / 60.0f;

    // The first member, so it exists before anything else in the rig is built and outlasts the
    // rest during destruction.
    kit::LogCapture log;
    // Texts show their keys; without a table each would say there is none.
    backends::LocalLocalizationTable texts;
    // Owns the engine. It stands before the containers so that they are destroyed while the engine
    // is still there.
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    // The player's data lives in the rig, and the data manager is given its addresses. Declared
    // ahead of the containers, it outlives the services that read it, and tests can change it
    // directly.
    Data::TransientData transient;
    Data::ProgressData progress;
    Data::CurrencyData currencies;
    Data::PlayerAmmoInventoryData ammunition;
    Data::DataManager data;
    Core::UI::LoseScreen::Rules loseRules{.egpEconomyEnabled = false};
    ScriptedMissions missions;
    // Declared before the mission container, which is made from it, so that even plain member
    // destruction would end the mission first.
    std::unique_ptr<kit::DiContainer> project;
    std::unique_ptr<kit::DiContainer> mission;
    std::unique_ptr<FakeBattleWorld> world;
    std::unique_ptr<FakeChunkTransition> transition;
    // The raw pointers from here to `units` are borrowed from the containers and are not to be
    // deleted. Those into the mission are filled last, so they are still null while
    // `missionBindings` runs.
    kit::SignalBus* bus = nullptr;
    // The mission scene's own signals (CoreSignals) reach its bus only.
    kit::SignalBus* missionBus = nullptr;
    Core::GameFlowManager* flow = nullptr;
    Core::UIManager* ui = nullptr;
    MissionManager* manager = nullptr;
    GameController* controller = nullptr;
    GamePauseStateHandler* pause = nullptr;
    Units::UnitsContainer* units = nullptr;
    std::vector<std::pair<int64_t, std::string>> journal;
    kit::CompositeDisposable listeners;
    // The reason of the latest level end.
    LoseType lastLoseType = LoseType::All;

    // `missionBindings` adds rows to the mission container before it starts.
    explicit MissionRunRig(
        std::function<void(Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed&)> configure = {},
        std::function<void(kit::DiContainer&)> missionBindings = {}) {
        // Called on no object, so it concerns state that outlives a single rig; without it an
        // earlier test in the same process could reach into this one.
        Pellan::Utils::PellanKeltaIntegration::CrossPromo::Reset();
        // These empty lists are written before `configure` runs, so that a test can put its own
        // content in the same files, and before the start, which needs them in place.
        bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfigurationDeserialized.json",
                       R"({"FeatureUnlockConfigs": []})");
        bed.WriteAsset("Configs/Pellan.PellanKeltaIntegration.Load.AmmoConfigDeserialized.json",
                       R"({"AmmoConfigDatas": []})");
        if (configure) {
            configure(bed);
        }
        // EXPECT rather than ASSERT, since a fatal assertion returns from the function and cannot
        // be used in a constructor. A failed start is thus reported, but the building goes on.
        EXPECT_TRUE(bed.Start());
        engine::Engine& engine = bed.Engine();
        Core::LocaHelper::UseTable(&texts);
        // The scenes get empty builders: the flow can load them by name, while the content of the
        // mission scene is made by hand in the mission container below.
        for (const char* name : {"Loader", "Level_0", "MetaScene", "MissionScene", "FourXModeScene", "Fleet"}) {
            engine.Scenes().RegisterScene(name, [](engine::Scene) {});
        }
        engine.Scenes().LoadScene("Level_0");

        // Taken by reference so that the templates land in `settings` itself, from which
        // BuildUIFrame makes the frame further down. New templates belong before that call.
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::OverlayLayer) {
                layer.Screens.push_back(Menus::FadePanel::RegisterTemplate(engine));
            }
        }
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::PanelLayer) {
                layer.Screens.push_back(Core::UI::BattleUiPanel::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::PlaneHuntLevelInfoPanel::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::HintScreen::RegisterTemplate(engine));
                // The mission flow closes the kill camera's panel at every level end.
                layer.Screens.push_back(Core::UI::KillCamPanel::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::WinScreen::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::LoseScreen::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::LiteWinScreen::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::LiteLoseScreen::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::GuidedMissileScreen::RegisterTemplate(engine));
                layer.Screens.push_back(Core::UI::CoreBonusRewardPanel::RegisterTemplate(engine));
            }
            if (layer.Name == Core::GameUISettings::PopupLayer) {
                layer.Screens.push_back(Events::RaidCancelScreen::RegisterTemplate(engine));
            }
        }
        Core::UI::StandInScreens::Register(engine, *settings);
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();

        data.Use({&transient, &progress, &currencies, &ammunition}, {});
        project = std::make_unique<kit::DiContainer>("Project");
        Core::PKSceneContext::InitSceneContext(*project, Core::SceneContextType::Project);
        // The bus is installed before signals are declared on it, and all declarations and
        // bindings of the project come before its Start; resolving begins only after that.
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        MissionSystemInstaller::DeclareSignals(*project);
        kit::DeclareSignal<ActiveCameraChangedSignal>(*project);
        kit::DeclareSignal<Fleet::FleetSignals::FleetBattleOpenRequestSignal>(*project);
        project->BindInstance(*frame);
        project->BindInstance(bed.Config());
        project->BindInstance(data);
        // The rig's tests answer the loss screen through its record: it
        // shows the restart layout and reads no continue offers.
        project->BindInstance(loseRules);
        // NonLazy services are built when the container starts instead of at their first use, so
        // they are already listening when the first signal is fired.
        project->BindInterfacesAndSelfTo<Core::GameSceneManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<Pellan::PellanKeltaIntegration::PKAdsManager>().AsSingle();
        project->BindInterfacesAndSelfTo<GameFlow::ScenePerformanceManager>().AsSingle();
        project->BindInterfacesAndSelfTo<Core::GameFlowManager, Data::IGameFlowProgression>().AsSingle().NonLazy();
        project->BindInterfacesAndSelfTo<::UpgradeController, Player::IUpgradePointsProvider>().AsSingle();
        project->BindInterfacesAndSelfTo<Meta::RankManager, Data::IRankManager>().AsSingle();
        project->BindInstance<IMissionConfigManager>(missions);
        project->Install<Weapons::DamageSystemAdapterInstaller>();
        LevelSignals::DeclareSignals(*project);
        project->Start();
        bus = &project->Resolve<kit::SignalBus>();
        flow = &project->Resolve<Core::GameFlowManager>();
        ui = &project->Resolve<Core::UIManager>();
        // The rank manager is made by the container, so the progress data can be linked to it only
        // after the start.
        progress.UseRankManager(&project->Resolve<Meta::RankManager>());
        // The configuration finished in bed.Start(), before this service existed, so the news is
        // passed on by hand.
        project->Resolve<Core::GameSceneManager>().OnInitFinishedFor(bed.Config());
        ui->StartAfterPlayerData(transient.ShowArmory);

        // The project is already running at this point, so bindings of the mission can rely on its
        // services.
        mission = project->CreateSubContainer("Mission");
        CoreSignals::DeclareSignals(*mission);
        kit::DeclareSignalWithInterfaces<Weapons::AmmoFiredSignal, Weapons::IAmmoFiredSignal>(*mission);
        mission->BindInterfacesAndSelfTo<Core::InitializablesManager>().AsSingle();
        mission->BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
        mission->BindInterfacesAndSelfTo<MissionManager>().AsSingle();
        mission->BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle();
        mission->Bind<AverageShotGapCalculator>().AsSingle();
        mission->BindInterfacesAndSelfTo<Core::UI::ResultPropertiesFactory, Core::UI::IResultPropertiesFactory>()
            .AsSingle();
        mission->BindInterfacesAndSelfTo<GameController>().AsSingle().NonLazy();
        Player::PlayerSystemsInstaller::DeclareSignals(*mission);
        mission->BindInterfacesAndSelfTo<Player::PlayerAmmunitionManager>().AsSingle().NonLazy();
        // Runs after the rig's own rows and before the start, the last moment at which a row can
        // still be added.
        if (missionBindings) {
            missionBindings(*mission);
        }
        mission->Start();
        // The configuration has finished before the mission scene starts.
        mission->Resolve<Player::PlayerAmmunitionManager>().OnInitFinishedFor(bed.Config());
        Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);
        Core::PKSceneContext::UpdateLatest(Core::SceneContextType::Project);
        missionBus = &mission->Resolve<kit::SignalBus>();
        manager = &mission->Resolve<MissionManager>();
        controller = &mission->Resolve<GameController>();
        pause = &mission->Resolve<GamePauseStateHandler>();
        units = &mission->Resolve<Units::UnitsContainer>();
        // Given the project bus, since the level signals are declared there and not on the
        // mission's own.
        world = std::make_unique<FakeBattleWorld>(*bus, *units, engine);
        transition = std::make_unique<FakeChunkTransition>(*bus, engine);
        // Comes last, so the journal holds nothing from the building of the rig and begins with
        // what the test causes.
        Listen();
    }

    ~MissionRunRig() {
        // The listeners go first, so teardown is not written to the journal. Then the doubles go,
        // while the bus and the units container they use still exist, and one more frame runs
        // after the units are destroyed, with the mission still alive.
        listeners.Clear();
        transition.reset();
        world.reset();
        Step();
        // Null when a test has ended the mission itself. Such a test has to reset `world` before
        // that, as its destructor still uses the mission's units.
        if (mission) {
            Core::PKSceneContext::RemoveContainer(*mission);
            mission.reset();
        }
        // Only the registration is removed here. The container itself is destroyed with the
        // members, after this body and before the data and the engine it refers to.
        Core::PKSceneContext::RemoveContainer(*project);
    }

    int64_t Frame() { return bed.Engine().GetTime().frameCount; }
    void Note(std::string what) { journal.emplace_back(Frame(), std::move(what)); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            bed.Tick(Dt);
        }
    }
    // Rounds to the nearest whole frame: 0.01 seconds gives 0.6 + 0.5, cut to 1 frame, while 0.005
    // gives 0.3 + 0.5, cut to 0, which steps nothing.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Passing a journal size noted earlier as `from` gives only the events since then; a value
    // past the end gives an empty list.
    std::vector<std::string> Journal(size_t from = 0) const {
        std::vector<std::string> events;
        for (size_t i = from; i < journal.size(); ++i) {
            events.push_back(journal[i].second);
        }
        return events;
    }
    // Finds the first entry with exactly this text, so "LevelStarted" does not match
    // "LevelStarted(transition)", and a repeated event gives its earliest frame. -1 means it never
    // came.
    int64_t FrameOf(const std::string& what) const {
        for (const auto& [frame, entry] : journal) {
            if (entry == what) {
                return frame;
            }
        }
        return -1;
    }
    // The warnings and errors of the run, without those of the bare test
    // device (no shipped publisher or text resources, no menu screens).
    std::string Problems() const {
        std::string text;
        for (const kit::LogEntry& entry : log.Entries()) {
            // The first test matches only at the start of a message, the second anywhere in it.
            // Both apply whatever the level, so real errors with such wording are hidden too.
            if (entry.message.rfind("Resource", 0) == 0 ||
                entry.message.find("No registered screen") != std::string::npos) {
                continue;
            }
            if (entry.level != kit::LogLevel::Info) {
                text += entry.message + "\n";
            }
        }
        return text;
    }

    // The load request as the game flow sends it, without the flow's fades.
    void RequestMission(Core::MissionProgressType type = Core::MissionProgressType::Regular) {
        bus->Fire(MissionLoadRequestSignal(type));
    }
    // Steps until the level is being played (or `limit` frames went by).
    bool StepUntilOngoing(int limit = 600) {
        // The state is checked before each step, so a level that is already ongoing returns true
        // without a frame passing. After ending a level, step until the state has changed before
        // waiting for the next one. The default limit is ten seconds of game time.
        for (int i = 0; i < limit && manager->CurrentMissionState != MissionState::Ongoing; ++i) {
            Step();
        }
        return manager->CurrentMissionState == MissionState::Ongoing;
    }
    // Ends the running level from the game controller's side.
    void EndLevel(bool success, LoseType loseType = LoseType::None, bool skipped = false) {
        // Reads the current chunk without a check, so a mission has to be loaded.
        bus->Fire(Core::LevelEndedSignal(success, manager->CurrentMissionConfig->GetCurrentChunk()->InGameData(),
                                         loseType, skipped));
    }
    // Destroys a unit the way a weapon of the player does: a one-shot damage
    // request through the damage system.
    void Destroy(Weapons::Testing::TestGameUnit& unit) {
        auto info = std::make_shared<Weapons::DamageOperationInfo>(
            std::make_shared<Weapons::ProjectileDamageData>(unit.transform()->position(), 1), &unit,
            Weapons::OwnerRef::Named("Player"));
        Weapons::DamageRegistrationRequestSignal request(std::move(info));
        // The strategy has to be on the request before it is fired; it is what lets a single hit
        // finish a unit made with 100 health.
        request.WithStrategy<Weapons::OneShotDamageStrategy>();
        bus->AbstractFire(request);
    }
    Core::UI::BattleUiPanel* Hud() {
        Core::UI::IBattleUi* hud = nullptr;
        // Finding the screen is not enough, it must also be open. A HUD of another class fails the
        // cast and gives null as well.
        return ui->TryGetScreen(hud) && ui->IsOpen<Core::UI::IBattleUi>() ? dynamic_cast<Core::UI::BattleUiPanel*>(hud)
                                                                           : nullptr;
    }
    // The HUD's remaining-target counter as it reads.
    int TargetsCount() {
        Core::UI::BattleUiPanel* hud = Hud();
        // -1 stands for no open HUD or no label, which keeps it apart from a counter that reads 0.
        // std::stoi throws if the text does not begin with a number.
        return hud && hud->_targetCount ? std::stoi(hud->_targetCount->text()) : -1;
    }
    // A press on the HUD, as a finger on the skip hint gives it.
    void PressHud() {
        engine::PointerEventData press;
        // Needs an open HUD, as the result of Hud() is used unchecked.
        Hud()->OnPointerDown(press);
    }
    // Hands out the open screen's own record, not a copy, so a test can answer the screen through
    // it. Null when the screen is closed or carries properties of another type.
    std::shared_ptr<Core::UI::LoseScreenProperties> LoseProperties() {
        Core::UI::ILoseScreen* screen = nullptr;
        if (!ui->TryGetScreen(screen) || !ui->IsOpen<Core::UI::ILoseScreen>()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<Core::UI::LoseScreenProperties>(screen->PropertiesBase());
    }
    std::shared_ptr<Core::UI::WinScreenProperties> WinProperties() {
        Core::UI::IWinScreen* screen = nullptr;
        if (!ui->TryGetScreen(screen) || !ui->IsOpen<Core::UI::IWinScreen>()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<Core::UI::WinScreenProperties>(screen->PropertiesBase());
    }
    bool WinScreenOpen() { return ui->IsOpen<Core::UI::IWinScreen>(); }
    bool LoseScreenOpen() { return ui->IsOpen<Core::UI::ILoseScreen>(); }

private:
    // The texts noted here are what tests compare letter by letter, so changing one breaks them.
    // Only the project bus is heard; signals fired on the mission's own bus need a separate
    // subscription to missionBus.
    void Listen() {
        listeners.Add(bus->Subscribe<LevelLoadRequestSignal>([this](const LevelLoadRequestSignal& s) {
            Note(std::string("LevelLoadRequest") + (s.IsChunkTransition ? "(transition)" : ""));
        }));
        listeners.Add(bus->Subscribe<LevelLoadCompleteSignal>([this] { Note("LevelLoadComplete"); }));
        listeners.Add(bus->Subscribe<LevelLoadFailedSignal>([this] { Note("LevelLoadFailed"); }));
        listeners.Add(bus->Subscribe<MissionLoadCompleteSignal>([this] { Note("MissionLoadComplete"); }));
        listeners.Add(bus->Subscribe<MissionStartedSignal>([this] { Note("MissionStarted"); }));
        listeners.Add(bus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& s) {
            Note(std::string("LevelStarted") + (s.IsChunkTransition ? "(transition)" : ""));
        }));
        listeners.Add(bus->Subscribe<Core::LevelEndedSignal>([this](const Core::LevelEndedSignal& s) {
            // Overwritten by every level end, wins included. It starts as LoseType::All, so a test
            // can tell that no level has ended yet as long as that value is not sent itself.
            lastLoseType = s.LoseType;
            Note(std::string("LevelEnded(") + (s.Success ? "win" : "loss") + (s.SkippedLevel ? ", skipped" : "") + ")");
        }));
        listeners.Add(bus->Subscribe<LevelUnloadRequestSignal>([this](const LevelUnloadRequestSignal& s) {
            Note(std::string("LevelUnloadRequest(") + (s.HasNextChunk ? "true" : "false") + ")");
        }));
        listeners.Add(bus->Subscribe<ChunkTransitionRequestSignal>([this] { Note("ChunkTransitionRequest"); }));
        listeners.Add(bus->Subscribe<Core::MissionWonSignal>([this] { Note("MissionWon"); }));
        listeners.Add(bus->Subscribe<MissionEndedSignal>([this](const MissionEndedSignal& s) {
            Note(std::string("MissionEnded(") +
                 (!s.MissionResult                  ? "none"
                  : s.MissionResult->MissionSuccess ? "won"
                                                    : "lost") +
                 ")");
        }));
        listeners.Add(bus->Subscribe<MissionUnloadRequestSignal>([this] { Note("MissionUnloadRequest"); }));
        listeners.Add(bus->Subscribe<MissionRestartSignal>([this] { Note("MissionRestart"); }));
        listeners.Add(bus->Subscribe<LevelResumeSignal>(
            [this](const LevelResumeSignal& s) { Note("LevelResume(" + std::to_string(s.TorpedoReward) + ")"); }));
        listeners.Add(bus->Subscribe<Core::VehicleHealRequestSignal>([this](const Core::VehicleHealRequestSignal& s) {
            Note("VehicleHealRequest(" + std::to_string(s.HealPercent) + ")");
        }));
    }
};

} // namespace Game::testing
