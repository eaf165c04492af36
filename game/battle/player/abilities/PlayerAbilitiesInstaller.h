#pragma once

#include "kit/di/DiFwd.h"

namespace Game::Player {

// The abilities' part of the mission container, installed last by the
// player systems installer: the ability signals and services.
class PlayerAbilitiesInstaller {
public:
    static void DeclareSignals(kit::DiContainer& container);
    static void InstallBindings(kit::DiContainer& container);
};

} // namespace Game::Player
