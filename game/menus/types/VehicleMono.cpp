/*
 * Reads the identifier through the blueprint pointer on each call, so a blueprint handed over
 * later takes effect at once.
 */
#include "game/menus/types/VehicleMono.h"

#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"

namespace Game::Menus {

std::string VehicleMono::Id() const {
    return Info != nullptr ? Info->Identifier() : std::string();
}

void VehicleMono::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

} // namespace Game::Menus
