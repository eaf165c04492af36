/*
 * Gives ability records an Inject that takes nothing and a description that names the concrete
 * class under type_name.
 */
#include "game/battle/player/abilities/IAbilityData.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void IAbilityData::Inject(kit::DiContainer& container) { static_cast<void>(container); }

void IAbilityData::Describe(kit::TypeBuilder<IAbilityData>& type) {
    type.Name("Game.Player.IAbilityData").Abstract().JsonTypeKey("type_name");
}

} // namespace Game::Player
