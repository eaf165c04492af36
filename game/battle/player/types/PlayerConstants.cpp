#include "game/battle/player/types/PlayerConstants.h"

namespace Game::Player {

namespace {
constexpr char PlayerOwner[] = "Player";
}

const void* const PlayerConstants::PlayerOwnershipKey = PlayerOwner;

} // namespace Game::Player
