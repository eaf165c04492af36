#pragma once

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game::Units {

class CoreGameUnit;
class ShipGameUnit;

// The trigger volume around an enemy naval unit that notices incoming
// projectiles: every projectile that enters it puts the ship on alert (what
// repeated alerts do is the ship's business). A ship that is already
// destroyed, or a unit that is no naval ship, ignores everything.
class TorpedoSensor : public engine::MonoBehaviour, public engine::ITriggerHandler {
public:
    TorpedoSensor();
    TorpedoSensor(const TorpedoSensor& other);
    ~TorpedoSensor() override;

    // Sized to the height of the capsule collider on the unit's own object
    // times the configured ratio (the configuration's default before it has
    // started). Without such a capsule it is one logged error and the sensor
    // keeps the model's size.
    void Initialize(CoreGameUnit& unit);

    void OnTriggerEnter(engine::Collider* other) override;

    ShipGameUnit* Unit() const { return _unit.Get(); }

    // The core configuration's sensor size per unit of capsule height; its
    // default before the configuration has started.
    static float ScaleRelativeToShipCollider();

    // Only draws the sensor while levels are edited.
    float SensorDiameter = 1.0f;

private:
    engine::Ref<ShipGameUnit> _unit;
};

} // namespace Game::Units
