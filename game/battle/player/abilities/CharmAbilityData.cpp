/*
 * Fills the charm ability's record from two sources: the wave's template name comes from JSON
 * through the reflected description, the camera controller from whichever container is passed to
 * Inject.
 */
#include "game/battle/player/abilities/CharmAbilityData.h"

#include "game/battle/weapons/player/PlayerCameraController.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void CharmAbilityData::Inject(kit::DiContainer& container) {
    PlayerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
}

void CharmAbilityData::Describe(kit::TypeBuilder<CharmAbilityData>& type) {
    type.Name("Game.Player.CharmAbilityData").Base<IAbilityData>();
    type.Field("charmWave", &CharmAbilityData::charmWave).Json("charmWave");
}

} // namespace Game::Player
