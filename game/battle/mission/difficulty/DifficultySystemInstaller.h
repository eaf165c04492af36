#pragma once

#include "kit/di/Installer.h"

namespace Game {

// The battle's difficulty, the mission scene's last rows: the rating
// handler, then the scaling that reads it, each single and made at once.
class DifficultySystemInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game
