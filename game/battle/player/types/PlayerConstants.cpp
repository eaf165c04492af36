/*
 * Defines the one owner, named "Player", that stands for the player.
 */
#include "game/battle/player/types/PlayerConstants.h"

namespace Game::Player {

const Weapons::OwnerRef PlayerConstants::PlayerOwnershipKey = Weapons::OwnerRef::Named("Player");

} // namespace Game::Player
