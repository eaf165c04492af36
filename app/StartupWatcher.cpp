/*
 * Turns start-up progress into log lines by two routes: subscriptions that write as an event
 * arrives, and a hook at the end of the frame that polls state and writes when it differs from
 * what was last seen. The polling half depends on the current project container, which is looked
 * up first in each pass and then shared by the cloud, player data and camera checks. When that
 * container changes, the signal subscriptions are made anew and the once-per-container reports are
 * armed again. The remembered values, such as the last progress and the last camera line, are what
 * keep a steady state from being logged on every frame.
 */
#include "app/StartupWatcher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "backends/signin/ShortId.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/core/containers/ProjectContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/types/SceneType.h"
#include "game/core/loading/LoadingController.h"
#include "game/core/services/quality/QualitySettingsChangedSignal.h"
#include "game/core/startup/StartupTrace.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "game/startup/StartupContent.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace app {
namespace {

std::string SceneName(Game::Core::SceneType type) {
    return std::string(Game::Core::SceneTypeName(type));
}

// Either scene counts as the title scene, so both ways of recognising the title frame in
// WatchProjectContainer accept Menu and Fleet alike.
bool IsTitleScene(Game::Core::SceneType type) {
    return type == Game::Core::SceneType::Menu || type == Game::Core::SceneType::Fleet;
}

} // namespace

// The frame hook captures `this`, so the object has to stay at one address while the hook lives.
// The two subscriptions made before it capture nothing.
StartupWatcher::StartupWatcher(engine::Engine& engine, std::string dataFolder)
    : _engine(engine), _dataFolder(std::move(dataFolder)) {
    _startupTrace = Game::Core::StartupTrace::Subscribe(
        [](const Game::Core::StartupEvent& event) { kit::Log::Info("[Startup] " + event.Describe()); });
    _activeScene = engine.Scenes().activeSceneChanged().Subscribe([](engine::Scene, engine::Scene to) {
        kit::Log::Info("[Scenes] Active scene: " + (to.IsValid() ? to.name() : std::string("(none)")));
    });
    // At the end of the frame, so what the frame changed is seen on it.
    _frameHook = engine.AddHook(kit::Phase::EndOfFrame, kit::PhaseOrder::Destruction - 1, [this] { OnFrame(); });
}

StartupWatcher::~StartupWatcher() = default;

void StartupWatcher::OnFrame() {
    // Has to stay first: it refreshes `_project`, which the later checks use without comparing it
    // with the context again. Run after them, it would let them resolve from a container that has
    // already been replaced.
    WatchProjectContainer();
    WatchLoaderProgress();
    WatchCloudSave();
    WatchPlayerData();
    WatchActiveCamera();
    WatchMenuVehicle();
}

void StartupWatcher::WatchProjectContainer() {
    Game::Core::ProjectContext* context = Game::Core::ProjectContext::Instance();
    kit::DiContainer* container = context ? context->Container() : nullptr;
    // Two null pointers also compare equal, so frames before the first container exists end here.
    if (container == _project) {
        return;
    }
    // The old subscriptions are dropped before the new bus is looked up, so a null container or
    // one without a bus leaves none behind.
    _sceneChanged = {};
    _qualityChanged = {};
    _project = container;
    // Each container gets its own cloud and data report. `_titleFrame` is left alone, so it keeps
    // the first title frame across reloads.
    _cloudReported = false;
    _dataReported = false;
    kit::SignalBus* bus = container ? container->TryResolve<kit::SignalBus>() : nullptr;
    // `_project` is already stored by now, so the bus is looked up once per container and not
    // retried on later frames.
    if (!bus) {
        return;
    }
    _qualityChanged =
        bus->Subscribe<Game::Core::QualitySettingsChangedSignal>([](const Game::Core::QualitySettingsChangedSignal& s) {
            // The level comes from the signal, but the frame-rate target is read from the
            // application at the moment the signal is handled.
            kit::Log::Info("[Quality] Level " + Game::Core::QualitySettingTypeName(s.QualitySettingType) +
                           " applied, frame-rate target " + std::to_string(engine::Application::targetFrameRate()));
        });
    _sceneChanged = bus->Subscribe<Game::Core::SceneChangedSignal>([this](const Game::Core::SceneChangedSignal& s) {
        kit::Log::Info("[Flow] SceneChangedSignal: " + SceneName(s.DeactivatedScene) + " -> " +
                       SceneName(s.ActivatedScene));
        // The negative value works as a latch. If Loader -> Menu arrives on frame 240, the field
        // becomes 240, and a later Menu -> Mission or Loader -> Fleet changes nothing.
        if (_titleFrame < 0 && s.DeactivatedScene == Game::Core::SceneType::Loader && IsTitleScene(s.ActivatedScene)) {
            _titleFrame = _engine.GetTime().frameCount;
            kit::Log::Info("Reached the title scene (" + SceneName(s.ActivatedScene) + ") on frame " +
                           std::to_string(_titleFrame));
        } else if (_titleFrame < 0 && IsTitleScene(s.DeactivatedScene) &&
                   s.ActivatedScene == Game::Core::SceneType::Mission) {
            // A first run that goes straight into the tutorial mission never
            // announces the title scene the loader activated under it.
            _titleFrame = _engine.GetTime().frameCount;
            kit::Log::Info("Went from the loader straight into the first mission on frame " +
                           std::to_string(_titleFrame));
        }
    });
}

void StartupWatcher::WatchLoaderProgress() {
    if (!_loader.Get()) {
        // Looked for only while the loader scene is there; a reload brings a
        // new controller, whose bar starts again from 0.
        const engine::Scene scene =
            _engine.Scenes().GetSceneByName(std::string(Game::Core::StartupContent::LoaderScene));
        if (!scene.IsValid() || !scene.isLoaded()) {
            return;
        }
        _loader = scene.FindComponent<Game::Core::LoadingController>();
        // -1 differs from the bar's starting value, so a new controller's initial 0 is logged as
        // well.
        _lastProgress = -1.0f;
    }
    Game::Core::LoadingController* loader = _loader.Get();
    // The raw floats are compared, not the printed text: a step from 0.501 to 0.504 logs "0.50"
    // twice.
    if (!loader || loader->LoadingProgress() == _lastProgress) {
        return;
    }
    _lastProgress = loader->LoadingProgress();
    char text[48];
    std::snprintf(text, sizeof text, "[Loader] Progress %.2f", static_cast<double>(_lastProgress));
    kit::Log::Info(text);
}

void StartupWatcher::WatchCloudSave() {
    if (_cloudReported || !_project) {
        return;
    }
    auto* cloud = _project->TryResolve<Game::Online::CloudSaveManager>();
    if (!cloud || !cloud->InitFinished()) {
        return;
    }
    // Set before the sign-in test, so the signed-out outcome is also reported just once per
    // container.
    _cloudReported = true;
    if (cloud->UserId().empty()) {
        kit::Log::Info("[Cloud] Not signed in to the game server: the saved state loads from the device copy");
        return;
    }
    // The account's id is the server's draw, different on every new folder:
    // the log says only whether it is the last run's, so two runs of one
    // seed log alike.
    const std::string account = backends::ShortId::Of(cloud->UserId());
    // Stays empty when there is no data folder or no readable note, and that is taken as having no
    // earlier account.
    std::string previous;
    const std::filesystem::path note = std::filesystem::path(_dataFolder) / AccountNoteName;
    if (!_dataFolder.empty()) {
        std::ifstream in(note);
        std::getline(in, previous);
    }
    if (previous.empty()) {
        kit::Log::Info("[Cloud] Signed in to the game server: an account new to this data folder");
    } else if (previous == account) {
        kit::Log::Info("[Cloud] Signed in to the game server: the same account as the last run on this data folder");
    } else {
        kit::Log::Warning("[Cloud] Signed in to the game server: another account than the last run on this data "
                          "folder");
    }
    // The note holds the short form, the same form it is compared with. If it holds A and this run
    // signs in as B, the warning is logged and B replaces A, so the next run with B reports the
    // same account.
    if (!_dataFolder.empty() && previous != account) {
        std::ofstream(note, std::ios::trunc) << account << "\n";
    }
}

void StartupWatcher::WatchPlayerData() {
    if (_dataReported || !_project) {
        return;
    }
    auto* data = _project->TryResolve<Game::Data::DataManager>();
    if (!data || !data->InitFinished()) {
        return;
    }
    // Set only once loading has finished; until then the check repeats every frame.
    _dataReported = true;
    const auto* progress = data->Find<Game::Data::ProgressData>();
    if (!progress) {
        kit::Log::Info("[Data] Player data loaded without a progress container");
        return;
    }
    kit::Log::Info("[Data] Player data loaded: start " + std::to_string(progress->SessionCount) +
                   " of the game, level " + std::to_string(progress->Level()));
    if (const auto* currencies = data->Find<Game::Data::CurrencyData>()) {
        kit::Log::Info("[Data] Balances: " + Balances(*currencies));
    }
}

// Only the currencies listed in the loop appear, in that order, so a new type has to be added
// there to be shown.
std::string StartupWatcher::Balances(const Game::Data::CurrencyData& currencies) {
    std::string line;
    const char* separator = "";
    for (Game::Data::CurrencyType t :
         {Game::Data::CurrencyType::UpgradePoints, Game::Data::CurrencyType::GoldHammers,
          Game::Data::CurrencyType::Zeradov, Game::Data::CurrencyType::MapFuel, Game::Data::CurrencyType::Key}) {
        line += separator + kit::EnumOf<Game::Data::CurrencyType>().ToText(static_cast<uint64_t>(t)) + " " +
                std::to_string(currencies.GetAmount(t));
        separator = ", ";
    }
    return line;
}

void StartupWatcher::WatchActiveCamera() {
    auto* cameras = _project ? _project->TryResolve<Game::VirtualCameraController>() : nullptr;
    const Game::VirtualCamera* camera = cameras ? cameras->ActiveCamera() : nullptr;
    // Once per scene shown and per switch: the line comes again when the
    // scene comes back.
    const std::string line = camera ? "[Camera] " + _engine.Scenes().GetActiveScene().name() + ": active camera " +
                                          camera->CameraName()
                                    : std::string();
    // An empty line is stored but not logged. With camera A, then no camera, then A again, the
    // stored line is cleared in between and A is logged twice.
    if (line != _cameraLine && !line.empty()) {
        kit::Log::Info(line);
    }
    _cameraLine = line;
}

void StartupWatcher::WatchMenuVehicle() {
    if (!_menuVehicles) {
        const engine::Scene menu = _engine.Scenes().GetSceneByName("Level_0");
        if (!menu.IsValid() || !menu.isLoaded()) {
            return;
        }
        _menuVehicles = menu.FindComponent<Game::Menus::MenuVehicleManager>();
    }
    const Game::Menus::MenuVehicleManager* vehicles = _menuVehicles.Get();
    if (vehicles == nullptr || vehicles->Current() == nullptr) {
        return;
    }
    const std::string line =
        "[Menu] Vehicle on show: " + vehicles->DisplayedVehicleId() + (vehicles->IsPreview() ? " (preview)" : "");
    // The preview suffix is part of the comparison, so the same vehicle shown normally, as a
    // preview and normally again gives three lines. Frames without a vehicle return earlier and
    // keep the old line, so its return alone logs nothing.
    if (line != _menuVehicleLine) {
        kit::Log::Info(line);
    }
    _menuVehicleLine = line;
}

} // namespace app
