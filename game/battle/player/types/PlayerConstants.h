#pragma once

#include "game/battle/weapons/types/OwnerRef.h"

namespace Game::Player {

class PlayerConstants {
public:
    // The owner that stands for the player: the player's vehicle is spawned
    // for it, so everything the vehicle spawns has it at the top of its chain
    // of owners. A named owner, so every copy of it is the same owner.
    static const Weapons::OwnerRef PlayerOwnershipKey;
};

} // namespace Game::Player
