/*
 * Reports torpedoes that enter a trigger volume and sizes that volume from the ship's collider.
 * Initialize starts a task that waits for the remote configuration and then sets the scale once; a
 * cancellation source ends the wait on destruction or when Initialize is called again.
 */
#include "game/battle/units/kinds/AttackSensor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/TorpedoSensor.h"
#include "game/data/config/ConfigManager.h"
#include "kit/core/Log.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// A copy waits for its own configuration.
AttackSensor::AttackSensor(const AttackSensor& other) : engine::MonoBehaviour(other), shipCollider(other.shipCollider) {}
AttackSensor::~AttackSensor() = default;

void AttackSensor::Initialize() {
    if (!shipCollider) {
        kit::Log::Error("The attack sensor of " + gameObject()->name() +
                        " has no ship collider and keeps its model's size");
        return;
    }
    // A repeated call must end the earlier wait, or two tasks would set the scale. The new task
    // needs a new source, since a cancelled one would stop it at once.
    _cts->Cancel();
    *_cts = kit::CancellationTokenSource();
    *_scaling = ScaleOnceConfigured(shipCollider->height(), _cts->Token());
}

kit::Task<> AttackSensor::ScaleOnceConfigured(float height, kit::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
            break;
        }
        // Cancellation arrives here as a true result instead of an exception, so the task ends
        // quietly and does not touch the transform.
        if (co_await kit::NextFrame(kit::Phase::Update, token).SuppressCancellationThrow()) {
            co_return;
        }
    }
    if (token.IsCancellationRequested()) {
        co_return;
    }
    transform()->SetLocalScale(engine::Vector3(height * TorpedoSensor::ScaleRelativeToShipCollider()));
}

void AttackSensor::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(TorpedoTag)) {
        _onTorpedoDetected->SafeInvoke();
    }
}

void AttackSensor::OnDestroy() {
    _cts->Cancel();
}

} // namespace Game::Units
