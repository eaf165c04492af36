/*
 * Takes a model's identity from its blueprint, empty while there is none, and shows or hides its
 * whole object.
 */
#include "game/menus/types/VehicleModel.h"

#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"

namespace Game::Menus {

std::string VehicleModel::Id() const {
    return Info != nullptr ? Info->Identifier() : std::string();
}

void VehicleModel::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

} // namespace Game::Menus
