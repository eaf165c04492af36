#include "game/online/performance/ScenePerformanceManager.h"

namespace Game::GameFlow {

void ScenePerformanceManager::SceneLoaded(Core::SceneType scene) {
    _currentScene = scene;
}

void ScenePerformanceManager::SceneWillUnload(Core::SceneType scene, const MissionConfig* missionConfig) {
    static_cast<void>(scene);
    static_cast<void>(missionConfig);
}

} // namespace Game::GameFlow
