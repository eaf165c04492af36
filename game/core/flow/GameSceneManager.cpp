/*
 * Keeps a table of scenes by type and drives the engine's loading for them, including preloads
 * whose activation is held back. The manager's methods look up a row and pass the work to its
 * GameScene, which holds the pending load and unload operations. ActiveScene changes when an
 * activation has finished, and once when the configuration has started up. Preloading is optional,
 * since Activate loads the scene itself when nothing is pending.
 */
#include "game/core/flow/GameSceneManager.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "game/data/config/ConfigManager.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {

GameSceneManager::GameScene::GameScene(SceneType type, std::string sceneName)
    : _type(type), _sceneName(std::move(sceneName)) {}

void GameSceneManager::GameScene::CheckIfLoaded() {
    const engine::Scene scene = engine::SceneManager::GetSceneByName(_sceneName);
    _isLoaded = scene.IsValid() && scene.isLoaded();
}

void GameSceneManager::GameScene::StartLoadingAsync(engine::LoadSceneMode mode) {
    CheckIfLoaded();
    if (_isLoaded || _loadOperation) {
        return;
    }
    _loadOperation = engine::SceneManager::LoadSceneAsync(_sceneName, mode);
    // Without an operation nothing is pending, and a later Activate loads the scene directly.
    if (_loadOperation) {
        _loadOperation->SetAllowSceneActivation(false);
    }
}

kit::Task<> GameSceneManager::GameScene::Activate(engine::LoadSceneMode mode) {
    if (_loadOperation) {
        // A local share keeps the operation alive for the wait, whatever happens to the member.
        std::shared_ptr<engine::AsyncOperation> operation = _loadOperation;
        operation->SetAllowSceneActivation(true);
        auto loadDone = [operation] { return operation->isDone(); };
        co_await kit::WaitUntil(loadDone);
        // Cleared so that Unload, which refuses while a load is pending, works again.
        _loadOperation.reset();
    }
    CheckIfLoaded();
    if (!_isLoaded) {
        engine::SceneManager::LoadScene(_sceneName, mode);
        co_await kit::NextFrame();
    }
    _isLoaded = true;
    // Copied so the poll does not depend on this row.
    const std::string name = _sceneName;
    auto engineHasIt = [name] {
        const engine::Scene scene = engine::SceneManager::GetSceneByName(name);
        return scene.IsValid() && scene.isLoaded();
    };
    co_await kit::WaitUntil(engineHasIt);
    // Comes after the wait because the engine accepts only a loaded scene as active.
    // GetActiveSceneFromManager reads this choice back.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(name));
}

kit::Task<> GameSceneManager::GameScene::Unload() {
    if (!_isLoaded || _unloadOperation || _loadOperation) {
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::UnloadSceneAsync(_sceneName);
    // With no operation to wait for, the scene is simply marked as not loaded.
    if (!operation) {
        _isLoaded = false;
        co_return;
    }
    _unloadOperation = operation;
    operation->SetAllowSceneActivation(true);
    auto unloadDone = [operation] { return operation->isDone(); };
    co_await kit::WaitUntil(unloadDone);
    _unloadOperation.reset();
    _isLoaded = false;
}

GameSceneManager::GameSceneManager() : _tasks(std::make_unique<kit::TaskGroup>()) {
    // The order the table is held in, which is not the order of the numbers.
    _scenes.emplace_back(SceneType::Loader, "Loader");
    _scenes.emplace_back(SceneType::Menu, "Level_0");
    _scenes.emplace_back(SceneType::Meta, "MetaScene");
    _scenes.emplace_back(SceneType::Mission, "MissionScene");
    _scenes.emplace_back(SceneType::FourXMode, "FourXModeScene");
    _scenes.emplace_back(SceneType::Fleet, "Fleet");
}

GameSceneManager::~GameSceneManager() = default;

GameSceneManager::GameScene& GameSceneManager::Get(SceneType type) {
    GameScene* scene = nullptr;
    if (!TryGet(type, scene)) {
        throw std::runtime_error("Scene not found");
    }
    return *scene;
}

bool GameSceneManager::TryGet(SceneType type, GameScene*& scene) {
    for (GameScene& candidate : _scenes) {
        if (candidate.Type() == type) {
            scene = &candidate;
            return true;
        }
    }
    scene = nullptr;
    return false;
}

void GameSceneManager::StartLoadingSceneAsync(SceneType type, engine::LoadSceneMode mode) {
    Get(type).StartLoadingAsync(mode);
}

kit::Task<> GameSceneManager::Activate(SceneType type, engine::LoadSceneMode mode) {
    GameScene& scene = Get(type);
    kit::Task<> activation = scene.Activate(mode);
    co_await activation;
    // Set after the activation, so whoever waits on ActiveScene finds the scene loaded. If the
    // activation fails, the old value stays.
    _activeScene.SetValueAndForceNotify(type);
}

void GameSceneManager::StartActivate(SceneType type, engine::LoadSceneMode mode) {
    _tasks->Run(Activate(type, mode), "GameSceneManager.Activate");
}

kit::Task<> GameSceneManager::Unload(SceneType type) {
    GameScene* scene = nullptr;
    if (!TryGet(type, scene)) {
        co_return;
    }
    kit::Task<> unloading = scene->Unload();
    co_await unloading;
}

SceneType GameSceneManager::GetActiveSceneFromManager() const {
    const std::string& name = engine::SceneManager::GetActiveScene().name();
    for (const GameScene& scene : _scenes) {
        // Matched by engine name: an active "Level_0" gives Menu.
        if (scene.SceneName() == name) {
            return scene.Type();
        }
    }
    return SceneType::Loader;
}

void GameSceneManager::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager&) {
    // The value is set before the flag, so anyone who sees InitFinished can rely on ActiveScene.
    _activeScene.SetValue(GetActiveSceneFromManager());
    _initFinished = true;
}

} // namespace Game::Core
