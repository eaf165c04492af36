#pragma once

namespace Game::Player {

class PlayerConstants {
public:
    // The owner that stands for the player: the player's vehicle is spawned
    // for it, so everything the vehicle spawns has it at the top of its chain
    // of owners. Known by its address (the text "Player" it points to is for
    // people reading a record).
    static const void* const PlayerOwnershipKey;
};

} // namespace Game::Player
