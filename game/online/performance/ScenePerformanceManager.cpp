/*
 * Remembers the scene that was loaded last; an unload changes nothing, so the old scene stays
 * current until the next SceneLoaded.
 */
#include "game/online/performance/ScenePerformanceManager.h"

#include "game/core/util/StandInLog.h"

namespace Game::GameFlow {

void ScenePerformanceManager::SceneLoaded(Core::SceneType scene) {
    Core::StandInLog::Once("ScenePerformanceManager",
                           "ScenePerformanceManager is a stand-in: scene changes are not measured yet");
    _currentScene = scene;
}

void ScenePerformanceManager::SceneWillUnload(Core::SceneType scene, const MissionConfig* missionConfig) {
    // The casts only mark the parameters as unused; missionConfig is not read, so null needs no
    // check here.
    static_cast<void>(scene);
    static_cast<void>(missionConfig);
}

} // namespace Game::GameFlow
