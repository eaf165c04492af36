/*
 * Adds the shoot-back and ram behaviours to destroyer models by registering two extension
 * functions under their model names. Each function adds its controller to the model's root, hands
 * it the components it works with, and then copies its tuning from the model data.
 */
#include "game/battle/weapons/enemy/DestroyerBehaviourKinds.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/behaviours/ShipArtileryController.h"
#include "game/battle/units/kinds/AttackSensor.h"
#include "game/battle/units/kinds/DestroyerUnitKinds.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitModelData.h"
#include "game/battle/units/kinds/UnitModelKinds.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/battle/weapons/enemy/DestroyerRamController.h"
#include "game/battle/weapons/enemy/DestroyerShootbackController.h"

namespace Game::Weapons {

// Takes the engine because the extensions are registered with that engine; the functions
// themselves run later, with a model's root and data.
void DestroyerBehaviourKinds::Register(engine::Engine& engine) {
    Units::UnitModelKinds::Extend(engine, "DestroyerShootBack", &AddShootBack);
    Units::UnitModelKinds::Extend(engine, "DestroyerRam", &AddRam);
}

// The parts are looked up at once, so the ship, its artillery and the sensor must already be on
// the model when this runs.
void DestroyerBehaviourKinds::AddShootBack(engine::GameObject& root, const Units::UnitModelData& data) {
    auto* controller = root.AddComponent<DestroyerShootbackController>();
    DestroyerShootbackController::Parts parts;
    parts.Ship = root.GetComponent<Units::Ship>();
    parts.Artillery = root.GetComponent<Units::ShipArtileryController>();
    // The sensor may sit on a child object, while the other parts are looked for on the root
    // itself.
    parts.AttackSensor = root.GetComponentInChildren<Units::AttackSensor>(true);
    controller->SetParts(parts);
    controller->_damageToPlayer = data.ShootBack.DamageToPlayer;
    controller->_hitChance = data.ShootBack.HitChance;
    controller->_delayBeforeActivation = data.ShootBack.DelayBeforeActivation;
}

// Besides the ship, the ram needs the game unit and the rigidbody from the root, as it also moves
// the vessel by force.
void DestroyerBehaviourKinds::AddRam(engine::GameObject& root, const Units::UnitModelData& data) {
    auto* controller = root.AddComponent<DestroyerRamController>();
    DestroyerRamController::Parts parts;
    parts.Ship = root.GetComponent<Units::Ship>();
    parts.ShipUnit = root.GetComponent<Units::ShipGameUnit>();
    parts.Rigidbody = root.GetComponent<engine::Rigidbody>();
    parts.AttackSensor = root.GetComponentInChildren<Units::AttackSensor>(true);
    // DestroyerUnitKinds is asked for the particle, so where it sits in the model is not repeated
    // here.
    parts.RamParticle = Units::DestroyerUnitKinds::RamParticle(root);
    controller->SetParts(parts);
    // The two distances are separate settings: one for taking over the movement, one for damaging
    // the player.
    controller->_delayBeforeActivation = data.Ram.DelayBeforeActivation;
    controller->_distanceToActivateManualMovement = data.Ram.DistanceToActivateManualMovement;
    controller->_distanceToDamagePlayer = data.Ram.DistanceToDamagePlayer;
    controller->_manualMoveForce = data.Ram.ManualMoveForce;
}

} // namespace Game::Weapons
