#pragma once

#include <memory>

#include "game/core/containers/MonoInstaller.h"

namespace Game::Core {

class InitialSetupHolder;

// Copies the shipped set-up objects into the current scene; binds nothing.
class PellanInstaller final : public MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;

    void SetInitialSetupHolder(std::shared_ptr<const InitialSetupHolder> holder) {
        _initialSetupHolder = std::move(holder);
    }

private:
    std::shared_ptr<const InitialSetupHolder> _initialSetupHolder;
};

} // namespace Game::Core
