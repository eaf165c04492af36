#pragma once

#include "kit/di/Installer.h"

namespace Game::Meta::Shop {

// The economy's spending: declares the spend request and its result and
// makes CurrencySpendRequestHandler at once; binds the opener of bought loot
// boxes.
class EconomyInstaller final : public kit::Installer {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Meta::Shop
