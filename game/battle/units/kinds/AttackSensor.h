#pragma once

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class CapsuleCollider;
}

namespace Game::Units {

// The sensor volume of a destroyer: it raises OnTorpedoDetected for every
// collider tagged "Torpedo" that enters it. The destroyer's behaviours size
// it when they start.
class AttackSensor : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* TorpedoTag = "Torpedo";

    AttackSensor() = default;
    AttackSensor(const AttackSensor& other);
    ~AttackSensor() override;

    // Reads the ship collider's height now, waits frame by frame for the
    // remote configuration's start-up, then takes height × the configured
    // sensor ratio as its size on all three axes. Without a ship collider it
    // is one logged error and the sensor keeps the model's size.
    void Initialize();

    void OnTriggerEnter(engine::Collider* other) override;

    // The destroyer's capsule collider (authored).
    engine::Ref<engine::CapsuleCollider> shipCollider;
    Core::ObservableEvent<>& OnTorpedoDetected() { return *_onTorpedoDetected; }

protected:
    void OnDestroy() override;

private:
    kit::Task<> ScaleOnceConfigured(float height, kit::CancellationToken token);

    engine::Transient<Core::ObservableEvent<>> _onTorpedoDetected;
    engine::Transient<kit::CancellationTokenSource> _cts;
    engine::Transient<kit::Task<>> _scaling;
};

} // namespace Game::Units
