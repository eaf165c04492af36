#pragma once

#include "game/core/flow/types/MissionProgressType.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Data {

// The progression the game flow is in, as the player data's analytics ask it
// at the time of a movement. The game flow (GameFlowManager, above the player
// data) answers it in the project container.
class IGameFlowProgression {
public:
    virtual ~IGameFlowProgression() = default;

    virtual const kit::IReadOnlyReactiveProperty<Core::MissionProgressType>& CurrentProgression() const = 0;

protected:
    IGameFlowProgression() = default;
    IGameFlowProgression(const IGameFlowProgression&) = default;
    IGameFlowProgression& operator=(const IGameFlowProgression&) = default;
};

} // namespace Game::Data
