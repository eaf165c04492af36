#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFwd.h"
#include "game/core/flow/types/SceneType.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {

// The game's six scenes by SceneType. Scenes are loaded additively and stay
// loaded once activated (only the 4X scene is unloaded by name, and a scene
// activated in single mode, like the loader's menu preload, replaces the
// others); each scene's SceneController shows and hides its objects when the
// game flow announces a change with SceneChangedSignal. ActiveScene is the scene that is current.
//
// Its start-up finishes one frame after the configuration's, when it takes
// the engine's active scene.
class GameSceneManager final : public IRequireInit, public IInitializableAfterConfig {
public:
    // One engine scene and what is pending on it.
    class GameScene {
    public:
        GameScene(SceneType type, std::string sceneName);

        SceneType Type() const { return _type; }
        const std::string& SceneName() const { return _sceneName; }
        bool IsLoaded() const { return _isLoaded; }
        bool IsLoadPending() const { return _loadOperation != nullptr; }
        bool IsUnloadPending() const { return _unloadOperation != nullptr; }

        // _isLoaded = the engine has the scene, valid and loaded.
        void CheckIfLoaded();
        // Starts a load with activation held back, unless the scene is loaded
        // or a load is already pending.
        void StartLoadingAsync(engine::LoadSceneMode mode);
        // Lets a pending load finish (or loads at once), waits until the
        // engine reports the scene loaded and makes it the active scene.
        kit::Task<> Activate(engine::LoadSceneMode mode);
        // Nothing while the scene is not loaded or an operation is pending.
        kit::Task<> Unload();

    private:
        SceneType _type;
        std::string _sceneName;
        std::shared_ptr<engine::AsyncOperation> _loadOperation;
        std::shared_ptr<engine::AsyncOperation> _unloadOperation;
        bool _isLoaded = false;
    };

    GameSceneManager();
    ~GameSceneManager() override;
    GameSceneManager(const GameSceneManager&) = delete;
    GameSceneManager& operator=(const GameSceneManager&) = delete;

    // The first row of that type; throws std::runtime_error "Scene not found".
    GameScene& Get(SceneType type);
    bool TryGet(SceneType type, GameScene*& scene);
    // Preloads (see GameScene::StartLoadingAsync); throws for an unknown type.
    void StartLoadingSceneAsync(SceneType type, engine::LoadSceneMode mode);
    // Activates the scene, then sets ActiveScene to it and notifies even when
    // it did not change. An unknown type fails the task with "Scene not found".
    kit::Task<> Activate(SceneType type, engine::LoadSceneMode mode);
    // Activate for a caller that does not wait for it (the loader, which the
    // activated scene may replace). The activation belongs to this manager and
    // ends with it, so a reload meanwhile cannot resume it on a dead manager.
    void StartActivate(SceneType type, engine::LoadSceneMode mode);
    // A type without a row: nothing.
    kit::Task<> Unload(SceneType type);
    // The engine's active scene by name; Loader for a name outside the table.
    SceneType GetActiveSceneFromManager() const;

    const kit::IReadOnlyReactiveProperty<SceneType>& ActiveScene() const { return _activeScene; }
    // The rows in the order they are held.
    const std::vector<GameScene>& Scenes() const { return _scenes; }

    bool InitFinished() const override { return _initFinished; }
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& source) override;

private:
    std::vector<GameScene> _scenes;
    kit::ReactiveProperty<SceneType> _activeScene{SceneType::Loader};
    bool _initFinished = false;
    std::unique_ptr<kit::TaskGroup> _tasks;
};

} // namespace Game::Core
