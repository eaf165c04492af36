#pragma once

#include <memory>

#include "game/core/containers/MonoInstaller.h"

namespace Game::Weapons {

class StatDataContainer;

// The stat system of the mission container: OwnershipHandler, StatHandler
// and the stat containers, each single and made at once, so that the stat
// containers are indexed when the container starts and emptied when it goes.
// Code outside the container reaches StatHandler through the Mission scene
// context.
class StatSystemInstaller final : public Core::MonoInstaller {
public:
    // The stat containers; without one, every blueprint of the blueprint
    // list (none without a list).
    std::shared_ptr<StatDataContainer> statDataContainer;

    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Weapons
