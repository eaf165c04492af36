#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "backends/gameserver/GameServer.h"
#include "backends/signin/SignInSettings.h"
#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/web/WebRequestService.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/results/JoystickThumb.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/hud/types/ILoseScreen.h"
#include "game/battle/hud/types/IWinScreen.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/mission/MissionConfigManager.h"
#include "game/battle/mission/MissionLevelReader.h"
#include "game/battle/mission/types/IMissionConfigManager.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/containers/MonoInstaller.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/GameSceneManager.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/LoseConditionConfig.h"
#include "game/online/cloud/CloudSaveInstaller.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/ServerClientEnvironment.h"
#include "game/online/server/SignInPlatform.h"
#include "game/online/time/testing/LocalTimeService.h"
#include "game/startup/StartupContent.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/testing/TempDir.h"

namespace Game::testing {

// The next mission as the game chooses it (its vehicle, its player level),
// played on one level file instead (a test level of testdata/Levels, else a
// shipped one), a regular level with the torpedo counter on and `torpedoes`
// torpedoes.
class LevelFileMissions final : public IMissionConfigManager {
public:
    LevelFileMissions(LevelIdentifier level, int32_t torpedoes) : _level(level), _torpedoes(torpedoes) {}

    void Use(kit::DiContainer& project) { _project = &project; }

    std::shared_ptr<MissionConfig> GetNextMissionConfig(Core::MissionProgressType progressType) override {
        std::shared_ptr<MissionConfig> chosen = Real().GetNextMissionConfig(progressType);
        if (gamesChoice) {
            return chosen;
        }
        // A test level is never among the shipped ones: it is read from its
        // own file. A shipped level is read as the game reads it.
        const std::filesystem::path testLevel =
            std::filesystem::path(PK_TESTDATA_DIR) / "Levels" / (_level.FileName() + ".json");
        std::error_code ec;
        std::shared_ptr<LevelRuntimeConfig> runtime = std::filesystem::is_regular_file(testLevel, ec)
                                                          ? MissionLevelReader::ReadFile(_level, testLevel)
                                                          : MissionLevelReader::Read(_level);
        if (!chosen || !runtime) {
            return nullptr;
        }
        runtime->WithPlayerLevel(chosen->PlayerLevel, chosen->PlayerLevel + 1)
            .WithDamageState(true)
            .WithUseTorpedoCounter(true)
            .WithEndLevelCondition(true)
            .WithBaseTorpedoCount(_torpedoes);
        auto played = std::make_shared<MissionConfig>(progressType, chosen->PlayerLevel,
                                                      std::vector<std::shared_ptr<LevelRuntimeConfig>>{runtime});
        played->SetVehicleData(chosen->VehicleData);
        return played;
    }
    void OnMissionSuccess(Core::MissionProgressType progressType) override { Real().OnMissionSuccess(progressType); }

    // The mission exactly as the game chose it (a due bonus level, say),
    // instead of the level file.
    bool gamesChoice = false;

private:
    MissionConfigManager& Real() { return _project->Resolve<MissionConfigManager>(); }

    LevelIdentifier _level;
    int32_t _torpedoes;
    kit::DiContainer* _project = nullptr;
};

// Put after the project-wide installers: the mission choice is the level
// file's.
class LevelFileMissionsInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override {
        container.Unbind<IMissionConfigManager>();
        missions->Use(container);
        container.BindInstance<IMissionConfigManager>(*missions);
    }
    LevelFileMissions* missions = nullptr;
};

// The whole game in this process, as the runner starts it (a new data
// folder, a game server on loopback, the device's sign-in), whose next
// mission plays one level file. Steps fixed 1/60 s frames; the game
// server's answers arrive between two frames.
//
// Journal: the battle's signals in the order they came, with their frame.
class MissionPlayRig {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    MissionPlayRig(LevelIdentifier level, int32_t torpedoes, int32_t seed = 7) : _missions(level, torpedoes) {
        // The engine's shared draws (spreads, the ships' choices) repeat run after run.
        kit::EngineRandom::Shared().InitState(seed);
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.persistentDataPath = _dir.Path().string();
        settings.assetsPath = std::filesystem::path(PK_ASSETS_DIR);
        application.Configure(settings);
        EXPECT_TRUE(_server.Start());
        _signIn = std::make_unique<Online::SignInPlatform>(engine, backends::SignInSettings{});
        Core::StartupServices services;
        services.configureCloudSave = [this](Online::CloudSaveInstaller& installer) {
            for (auto environment : {Online::ServerClientEnvironment::Local, Online::ServerClientEnvironment::Dev,
                                     Online::ServerClientEnvironment::Staging, Online::ServerClientEnvironment::Prod}) {
                installer.sessionSettings.baseUrls[environment] = _server.BaseUrl();
            }
            installer.device.secureStorage = &_keychain;
            installer.device.signIn = _signIn.get();
        };
        services.addProjectInstallers = [this](engine::GameObject& projectContext) {
            projectContext.AddComponent<LevelFileMissionsInstaller>()->missions = &_missions;
        };
        Core::StartupContent::Register(engine, std::move(services));
        engine.Scenes().LoadScene(Core::StartupContent::LoaderScene);
    }
    ~MissionPlayRig() { _listeners.Clear(); }
    MissionPlayRig(const MissionPlayRig&) = delete;
    MissionPlayRig& operator=(const MissionPlayRig&) = delete;

    // From the next mission on, the game's own choice is played.
    void PlayTheGamesChoice() { _missions.gamesChoice = true; }

    int64_t Frame() { return engine.GetTime().frameCount; }
    void Step(int frames = 1) {
        auto& web = engine.Service<engine::WebRequestService>();
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Dt);
            for (int round = 0; round < 8 && web.PendingCount() > 0; ++round) {
                web.WaitForActivity(100);
            }
            Listen();
        }
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until `done` holds or `limit` frames went by; whether it holds.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            Step();
        }
        return done();
    }

    template <class T> static T* Find(Core::SceneContextType type) {
        T* found = nullptr;
        Core::PKSceneContext::TryResolveUsingDi(type, found);
        return found;
    }
    kit::SignalBus* ProjectBus() { return Find<kit::SignalBus>(Core::SceneContextType::Project); }
    kit::SignalBus* MissionBus() { return Find<kit::SignalBus>(Core::SceneContextType::Mission); }
    MissionManager* Mission() { return Find<MissionManager>(Core::SceneContextType::Mission); }
    Weapons::PlayerGunSystemsManager* Guns() {
        return Find<Weapons::PlayerGunSystemsManager>(Core::SceneContextType::Mission);
    }
    Player::PlayerAmmunitionManager* Ammunition() {
        return Find<Player::PlayerAmmunitionManager>(Core::SceneContextType::Mission);
    }
    Core::UIManager* Ui() { return Find<Core::UIManager>(Core::SceneContextType::Project); }
    // The device's sign-in services, whose answers a test may set.
    Online::SignInPlatform& SignIn() { return *_signIn; }
    LevelInGameData* InGameData() {
        MissionManager* mission = Mission();
        return mission && mission->CurrentMissionConfig ? mission->CurrentMissionConfig->GetCurrentChunk()->InGameData().get()
                                                        : nullptr;
    }

    // The title scene shown and settled (a second), as a player sees it
    // before pressing Play.
    bool StepUntilTitle(int limit = 3000) {
        return StepUntil([this] { return _titleShownAt >= 0 && Frame() >= _titleShownAt + 60; }, limit);
    }
    // The old rule unless told; read when the mission scene starts.
    void UseNewAmmunitionLoseConditions(bool use) {
        auto* config = Find<Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager>(Core::SceneContextType::Project);
        ASSERT_NE(config, nullptr);
        config->Get<Pellan::PellanKeltaIntegration::Load::LoseConditionConfig>().UseNewAmmunitionLoseConditions = use;
    }
    // The menu's Play button, then the load until the level is played.
    bool PressPlayAndStepUntilOngoing(int limit = 1200) {
        ProjectBus()->AbstractFire(Core::StartMissionButtonPressedSignal(Core::MissionGameplayType::FirstPersonBattle));
        return StepUntil(
            [this] { return Mission() != nullptr && Mission()->CurrentMissionState == MissionState::Ongoing; }, limit);
    }

    // The direction the current gun's first barrel points in, in degrees
    // from the start heading (+z), positive to the right.
    float AimYaw() {
        Weapons::IGunController* current = Guns() ? Guns()->Current() : nullptr;
        if (current == nullptr || current->ControlledGun()->Barrels().empty() ||
            current->ControlledGun()->Barrels()[0].Get() == nullptr) {
            return std::nanf("");
        }
        const engine::Vector3 forward = current->ControlledGun()->Barrels()[0].Get()->forward();
        return std::atan2(forward.x, forward.z) * 57.29578f;
    }
    // Deflects the HUD's joystick (the aim handler's input) with a thumb on
    // the screen: the stick follows a frame or two later; a centred stick
    // lifts the thumb.
    void Stick(float x, float y = 0.0f) {
        Core::UI::IJoystickPanel* panel = nullptr;
        ASSERT_TRUE(Ui()->TryGetScreen(panel));
        ASSERT_TRUE(thumb.Hold(panel, engine::Vector2(x, y)) || (x == 0.0f && y == 0.0f))
            << "the joystick is not open";
    }
    // Holds the stick until the aim is at `yaw` (within `tolerance`
    // degrees), then centres it; whether it got there.
    bool AimAt(float yaw, float tolerance = 1.0f, int limit = 1200) {
        bool reached = StepUntil(
            [&] {
                const float off = yaw - AimYaw();
                if (std::fabs(off) <= tolerance) {
                    return true;
                }
                Stick(off > 0.0f ? std::min(1.0f, off / 20.0f + 0.05f) : std::max(-1.0f, off / 20.0f - 0.05f));
                return false;
            },
            limit);
        Stick(0.0f);
        Step();
        return reached && std::fabs(yaw - AimYaw()) <= tolerance * 2.0f;
    }
    // One press and release of the fire button.
    void PressFire() {
        MissionBus()->Fire(Weapons::FireButtonStateChangedSignal{true});
        MissionBus()->Fire(Weapons::FireButtonStateChangedSignal{false});
    }
    // The loss screen's properties while it is open.
    std::shared_ptr<Core::UI::LoseScreenProperties> LoseProperties() {
        Core::UI::ILoseScreen* screen = nullptr;
        Core::UIManager* ui = Ui();
        if (ui == nullptr || !ui->TryGetScreen(screen) || !ui->IsOpen<Core::UI::ILoseScreen>()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<Core::UI::LoseScreenProperties>(screen->PropertiesBase());
    }
    bool LevelEnded() const { return _levelEnded; }
    bool Won() const { return _won; }
    LoseType LastLoseType() const { return _loseType; }
    int64_t FrameOf(const std::string& what) const {
        for (const auto& [frame, entry] : journal) {
            if (entry == what) {
                return frame;
            }
        }
        return -1;
    }
    std::vector<std::string> Journal() const {
        std::vector<std::string> entries;
        for (const auto& entry : journal) {
            entries.push_back(entry.second);
        }
        return entries;
    }
    // Errors and warnings of the game's log.
    std::string Problems() const {
        std::string text;
        for (const kit::LogEntry& entry : log.Entries()) {
            if (entry.level != kit::LogLevel::Info) {
                text += entry.message + "\n";
            }
        }
        return text;
    }

    kit::LogCapture log;
    std::vector<std::pair<int64_t, std::string>> journal;
    // The test's thumb on the joystick.
    Core::UI::JoystickThumb thumb;

private:
    static backends::GameServerSettings ServerSettings(const kit::testing::TempDir& dir) {
        backends::GameServerSettings settings;
        settings.databasePath = (dir.Path() / "server.sqlite").string();
        settings.randomSeed = 7;
        settings.log = [](kit::LogLevel, const std::string&) {};
        return settings;
    }
    void Note(std::string what) { journal.emplace_back(Frame(), std::move(what)); }

    // Subscribes to each new project and mission bus as the game makes them.
    void Listen() {
        kit::SignalBus* project = ProjectBus();
        if (project != nullptr && project != _projectBus) {
            _projectBus = project;
            _listeners.Add(project->Subscribe<Core::SceneChangedSignal>([this](const Core::SceneChangedSignal& s) {
                auto* flow = Find<Core::GameFlowManager>(Core::SceneContextType::Project);
                if (flow != nullptr && s.ActivatedScene == flow->TitleScene()) {
                    _titleShownAt = Frame();
                }
            }));
            _listeners.Add(project->Subscribe<GameplayWillStartSignal>([this] { Note("GameplayWillStart"); }));
            _listeners.Add(project->Subscribe<LevelStartedSignal>([this] { Note("LevelStarted"); }));
            _listeners.Add(project->Subscribe<Weapons::IUnitDestroyedSignal>(
                [this](const Weapons::IUnitDestroyedSignal&) { Note("UnitDestroyed"); }));
            _listeners.Add(project->Subscribe<Core::LevelEndedSignal>([this](const Core::LevelEndedSignal& s) {
                _levelEnded = true;
                _won = s.Success;
                _loseType = s.LoseType;
                Note(std::string("LevelEnded(") + (s.Success ? "win" : "loss") + ")");
            }));
            _listeners.Add(project->Subscribe<LevelResumeSignal>([this](const LevelResumeSignal& s) {
                _levelEnded = false;
                Note("LevelResume(" + std::to_string(s.TorpedoReward) + ")");
            }));
            _listeners.Add(project->Subscribe<MissionEndedSignal>([this](const MissionEndedSignal& s) {
                Note(std::string("MissionEnded(") +
                     (s.MissionResult && s.MissionResult->MissionSuccess ? "won" : "lost") + ")");
            }));
        }
        kit::SignalBus* mission = MissionBus();
        if (mission != nullptr && mission != project && mission != _missionBus) {
            _missionBus = mission;
            _listeners.Add(mission->Subscribe<Weapons::PlayerFiredSignal>(
                [this](const Weapons::PlayerFiredSignal&) { Note("PlayerFired"); }));
            _listeners.Add(mission->Subscribe<CoreSignals::GameLoseRequestSignal>(
                [this](const CoreSignals::GameLoseRequestSignal&) { Note("GameLoseRequest"); }));
        }
    }

    kit::testing::TempDir _dir;
    Online::testing::LocalTimeService _timeService;
    backends::GameServer _server{ServerSettings(_dir)};
    Online::MemorySecureStorage _keychain;
    std::unique_ptr<Online::SignInPlatform> _signIn;
    LevelFileMissions _missions;

public:
    engine::Engine engine;

private:
    kit::CompositeDisposable _listeners;
    kit::SignalBus* _projectBus = nullptr;
    kit::SignalBus* _missionBus = nullptr;
    int64_t _titleShownAt = -1;
    bool _levelEnded = false;
    bool _won = false;
    LoseType _loseType = LoseType::None;
};

} // namespace Game::testing
