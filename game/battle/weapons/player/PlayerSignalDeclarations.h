#pragma once

#include "kit/di/DiFwd.h"

namespace Game::Weapons {

// The player systems' signals, declared by the player systems installer in
// the mission container (and by tests that bind the services themselves).
class PlayerSignalDeclarations {
public:
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game::Weapons
