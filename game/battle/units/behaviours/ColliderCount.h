#pragma once

#include <vector>

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Units {

// An effect object on a ship that goes once a torpedo that passed through it
// has finished the ship: each torpedo entering its trigger looks again 10 s
// later whether the ship above it has any health left.
class ColliderCount : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* TorpedoTag = "Torpedo";
    static constexpr float CheckDelay = 10.0f;

    ColliderCount() = default;
    ColliderCount(const ColliderCount& other);
    ~ColliderCount() override;

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    void OnDestroy() override;

private:
    kit::Task<> CheckLater();

    engine::Transient<std::vector<kit::Task<>>> _checks;
    engine::Transient<kit::CancellationTokenSource> _cts;
};

} // namespace Game::Units
