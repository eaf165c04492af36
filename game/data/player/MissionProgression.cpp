#include "game/data/player/MissionProgression.h"

#include "game/core/flow/GameFlowManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Data {

Core::MissionProgressType CurrentMissionProgression(kit::DiContainer* container) {
    const Core::GameFlowManager* flow = container ? container->TryResolve<Core::GameFlowManager>() : nullptr;
    return flow ? flow->CurrentProgression().Value() : Core::MissionProgressType::Regular;
}

} // namespace Game::Data
