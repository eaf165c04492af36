#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Weapons {

class StatHandler;

// On a unit with guns: one frame after the unit exists, turns every gun
// below it so that their shots meet convergeDistance straight ahead of the
// unit, aimed up by the drop of a shot on its way there. Applied once;
// later ammunition changes do not aim the guns again.
class GunConvergenceHandlerComponent : public engine::MonoBehaviour {
public:
    float convergeDistance = 1000.0f;

    // The stat service; from the mission's container when it has not been
    // given one before its first frame.
    void Inject(kit::DiContainer& container);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    kit::Task<> Converge();

    struct State {
        StatHandler* statHandler = nullptr;
        bool injected = false;
        kit::CancellationTokenSource cts;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Weapons
