/*
 * Sizes a trigger volume from its unit's capsule and reports projectiles that enter it to the ship
 * as alerts. Initialize has to run first: it sets both the scale and the ship that OnTriggerEnter
 * looks up, and until then whatever enters is ignored.
 */
#include "game/battle/units/kinds/TorpedoSensor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/core/Log.h"

namespace Game::Units {

TorpedoSensor::TorpedoSensor() = default;
TorpedoSensor::TorpedoSensor(const TorpedoSensor& other) = default;
TorpedoSensor::~TorpedoSensor() = default;

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

float TorpedoSensor::ScaleRelativeToShipCollider() {
    if (ConfigManager* config = ConfigManager::Instance(); config && config->InitFinished()) {
        return config->Get<CoreGameConfiguration>().TorpedoSensorScaleRelativeToShipCollider;
    }
    return CoreGameConfiguration{}.TorpedoSensorScaleRelativeToShipCollider;
}

void TorpedoSensor::Initialize(CoreGameUnit& unit) {
    const auto* capsule = unit.gameObject()->GetComponent<engine::CapsuleCollider>();
    if (!capsule) {
        kit::Log::Error("The torpedo sensor of " + unit.gameObject()->name() +
                        " finds no capsule collider on its unit and keeps its model's size");
    } else {
        // One factor for all three axes: a capsule 40 high at ratio 3 gives a scale of 120.
        transform()->SetLocalScale(engine::Vector3(capsule->height() * ScaleRelativeToShipCollider()));
    }
    // The cast gives null for a unit that is no ship, which OnTriggerEnter takes as nobody to
    // alert. It stands after the branch, so a ship without a capsule still gets its alerts.
    _unit = dynamic_cast<ShipGameUnit*>(&unit);
}

void TorpedoSensor::OnTriggerEnter(engine::Collider* other) {
    ShipGameUnit* ship = _unit.Get();
    if (!ship || ship->IsDamaged || !other) {
        return;
    }
    // The collider may sit on a child of the projectile's object, so the search also goes up
    // through the parents.
    if (auto* projectile = other->gameObject()->GetComponentInParent<Weapons::IProjectile>(true)) {
        ship->ActivateAlertMode(projectile);
    }
}

} // namespace Game::Units
