/*
 * Fills the skip-bombing record from two sides: Describe maps the template names to JSON, and
 * Inject supplies the services from a container.
 */
#include "game/battle/player/abilities/SkipBombingAbilityData.h"

#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/core/ui/UIManager.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

void SkipBombingAbilityData::Inject(kit::DiContainer& container) {
    // Every service pointer is assigned anew, so a record injected again keeps none from an
    // earlier container. The record does not own the services.
    SignalBus = container.TryResolve<kit::SignalBus>();
    // The type is qualified because the member of the same name hides it inside the class.
    VirtualCameraController = container.TryResolve<Game::VirtualCameraController>();
    OwnershipHandler = container.TryResolve<Weapons::OwnershipHandler>();
    UiManager = container.TryResolve<Core::UIManager>();
    PlayerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    StreamProvider = container.TryResolve<Weapons::IPreHealthOperationStreamProvider>();
}

void SkipBombingAbilityData::Describe(kit::TypeBuilder<SkipBombingAbilityData>& type) {
    type.Name("Game.Player.SkipBombingAbilityData").Base<IAbilityData>();
    // Only the template names are described; the service pointers are runtime state and stay out
    // of the JSON mapping.
    type.Field("AbilityCameraPrefab", &SkipBombingAbilityData::AbilityCameraPrefab).Json("AbilityCameraPrefab");
    type.Field("PlaneSequence", &SkipBombingAbilityData::PlaneSequence).Json("PlaneSequence");
}

} // namespace Game::Player
