/*
 * Reads the flow's current progression afresh on each call; a null container skips the lookup, and
 * a failed lookup skips the read.
 */
#include "game/data/player/MissionProgression.h"

#include "game/data/player/IGameFlowProgression.h"
#include "kit/di/DiContainer.h"

namespace Game::Data {

Core::MissionProgressType CurrentMissionProgression(kit::DiContainer* container) {
    const IGameFlowProgression* flow = container ? container->TryResolve<IGameFlowProgression>() : nullptr;
    return flow ? flow->CurrentProgression().Value() : Core::MissionProgressType::Regular;
}

} // namespace Game::Data
