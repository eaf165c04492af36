#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiFwd.h"

namespace Game::Core {
class LoadingController;
}
namespace Game::Menus {
class MenuVehicleManager;
}
namespace Game::Data {
class CurrencyData;
}

namespace app {

// Writes the game's start-up to the log as it happens: every step of the
// initialisation framework, the loader's progress values, every active-scene
// change and every SceneChangedSignal, and the frame on which the title scene
// was announced, the quality level and frame-rate target applied, which game
// server account the cloud save signed in to (the same one on every start from
// the same data folder), which start of the game the player data counts this
// one as, and the active camera of each scene it shows. Follows a new project
// container after a reload of the game.
class StartupWatcher {
public:
    // `dataFolder` keeps which game-server account the last run signed in
    // to, so the log can say whether this run signed in to the same one
    // without naming it.
    explicit StartupWatcher(engine::Engine& engine, std::string dataFolder = {});
    // The runner's note of the last account, in the data folder.
    static constexpr const char* AccountNoteName = ".game_runner_account";
    ~StartupWatcher();
    StartupWatcher(const StartupWatcher&) = delete;
    StartupWatcher& operator=(const StartupWatcher&) = delete;

    bool ReachedTitleScene() const { return _titleFrame >= 0; }
    int64_t TitleSceneFrame() const { return _titleFrame; }
    // "UpgradePoints 0, GoldHammers 0, ...", as the log shows the balances.
    static std::string Balances(const Game::Data::CurrencyData& currencies);

private:
    void OnFrame();
    void WatchProjectContainer();
    void WatchLoaderProgress();
    void WatchCloudSave();
    void WatchPlayerData();
    void WatchActiveCamera();
    // The vehicle the menu scene shows, once per vehicle (and preview) shown.
    void WatchMenuVehicle();

    engine::Engine& _engine;
    std::string _dataFolder;
    kit::Disposable _startupTrace;
    kit::Disposable _activeScene;
    kit::PhaseHook _frameHook;
    kit::DiContainer* _project = nullptr;
    kit::Disposable _sceneChanged;
    kit::Disposable _qualityChanged;
    bool _cloudReported = false;
    bool _dataReported = false;
    std::string _cameraLine;
    std::string _menuVehicleLine;
    engine::Ref<Game::Menus::MenuVehicleManager> _menuVehicles;
    engine::Ref<Game::Core::LoadingController> _loader;
    float _lastProgress = -1.0f;
    int64_t _titleFrame = -1;
};

} // namespace app
