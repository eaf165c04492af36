#pragma once

#include "game/core/containers/MonoInstaller.h"

namespace Game::Meta {

// The progression services of the project container, on the project
// context: the rank manager (also under the player data's IRankManager), the
// rank-up actions (ProgressionManager), the torpedo, gun and bonus progress
// handlers, the signals of rank updates and unlocks, and the unlock answers
// the configuration records ask (ItemUnlockProgress).
class ProgressSystemInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Meta
