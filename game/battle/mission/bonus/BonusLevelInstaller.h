#pragma once

#include "kit/di/Installer.h"

namespace Game {

// The bonus levels of the mission scene: the plane hunt's finish request,
// then one controller per kind (the time-limited plane hunt, the legacy
// plane hunt, the cargo hunt, the paratrooper hunt), each single, made at
// once and reachable by its class and its interfaces.
class BonusLevelInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game
