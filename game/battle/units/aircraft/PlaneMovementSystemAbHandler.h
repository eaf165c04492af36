#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

// Decides which mover flies its plane: the newer movement
// (PlaneMovementHandler) when the A/B variable "UseNewPlaneMovementSystem"
// of the core configuration is on or the plane's level record asked for it,
// else the older spline mover (BezierMover). The mover not chosen is
// destroyed on the plane's first frame. The A/B variable is read once per
// engine, by the first plane that finds the configuration started.
class PlaneMovementSystemAbHandler : public engine::MonoBehaviour {
public:
    PlaneMovementSystemAbHandler() = default;
    PlaneMovementSystemAbHandler(const PlaneMovementSystemAbHandler& other);
    ~PlaneMovementSystemAbHandler() override;

    void HandleAb();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    kit::Task<> HandleAbOnceConfigured(kit::CancellationToken token);

    engine::Transient<kit::CancellationTokenSource> _cts;
    engine::Transient<kit::Task<>> _waiting;
};

} // namespace Game::Units
