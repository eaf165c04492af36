#pragma once

#include <string>

namespace Game::Meta {

// A premium torpedo (an ammunition type) has just been unlocked: by the rank
// progress or when a league started.
struct AmmoUnlockedSignal {
    std::string AmmoId;
};

// A gun (a weapon type) has just been unlocked by the rank progress.
struct GunUnlockedSignal {
    std::string GunId;
};

// The next mission has become a bonus mission.
struct BonusMissionUnlockedSignal {};

} // namespace Game::Meta
