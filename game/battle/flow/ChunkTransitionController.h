#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game {

// Stands in for the cinematic between two chunks of a mission until it is
// built: no clip plays, the vehicle has left and arrived one frame after the
// request. Says once that it is a stand-in, at its first transition.
class ChunkTransitionController final : public kit::IInitializable, public kit::IDisposable {
public:
    ChunkTransitionController();
    ~ChunkTransitionController() override;
    ChunkTransitionController(const ChunkTransitionController&) = delete;
    ChunkTransitionController& operator=(const ChunkTransitionController&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize() override;
    void Dispose() override;

private:
    void OnTransitionRequest(const ChunkTransitionRequestSignal& request);

    kit::SignalBus* _bus = nullptr;
    kit::Disposable _subscription;
    std::unique_ptr<kit::TaskGroup> _transitions;
};

} // namespace Game
