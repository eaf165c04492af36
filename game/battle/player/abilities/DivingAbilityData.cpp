/*
 * Fills a dive's record with the services it borrows from the container and registers the record
 * for reflection as a kind of IAbilityData.
 */
#include "game/battle/player/abilities/DivingAbilityData.h"

#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

// A service that cannot be resolved is no error here: a use without a VirtualCameraController
// answers false and leaves the vehicle where it is.
void DivingAbilityData::Inject(kit::DiContainer& container) {
    VirtualCameraController = container.TryResolve<Game::VirtualCameraController>();
    PlayerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    PreHealthOperationStreamProvider = container.TryResolve<Weapons::IPreHealthOperationStreamProvider>();
    OwnershipHandler = container.TryResolve<Weapons::OwnershipHandler>();
}

void DivingAbilityData::Describe(kit::TypeBuilder<DivingAbilityData>& type) {
    type.Name("Game.Player.DivingAbilityData").Base<IAbilityData>();
}

} // namespace Game::Player
