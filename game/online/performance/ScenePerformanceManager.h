#pragma once

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/flow/types/SceneType.h"

namespace Game::GameFlow {

// Told by the loader and the game flow around every scene change. The
// measurements and their analytics event come later; until then it keeps
// only which scene is current, a stand-in that says so once, at the first
// scene it is told of.
class ScenePerformanceManager final {
public:
    void SceneLoaded(Core::SceneType scene);
    // `missionConfig` is null outside a mission.
    void SceneWillUnload(Core::SceneType scene, const MissionConfig* missionConfig = nullptr);

    Core::SceneType CurrentScene() const { return _currentScene; }

private:
    Core::SceneType _currentScene = Core::SceneType::Loader;
};

} // namespace Game::GameFlow
