#pragma once

#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core {

// The screen the UI manager knows as the ammunition section, a navigation child.
class IAmmoInventoryScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IAmmoInventoryScreen() = default;
};

// Opens the inventory with the card of a just-unlocked ammunition lit up.
struct AmmoInventoryScreenProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    std::string UnlockAmmoId;

    AmmoInventoryScreenProperties() = default;
    explicit AmmoInventoryScreenProperties(std::string unlockAmmoId) : UnlockAmmoId(std::move(unlockAmmoId)) {}
};

} // namespace Game::Core
