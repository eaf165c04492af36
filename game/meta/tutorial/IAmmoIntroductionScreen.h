#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Weapons {
class AmmoBlueprint;
}

namespace Game::Core::Tutorial::Ammo::UI {

// The menu's introduction of a special ammunition that has just become
// available.
class IAmmoIntroductionScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IAmmoIntroductionScreen() = default;
};

class AmmoIntroductionScreenProps final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    AmmoIntroductionScreenProps(const Weapons::AmmoBlueprint* ammo, int32_t freeAmount)
        : Ammo(ammo), FreeAmount(freeAmount) {}

    // The project's blueprint, which outlives every screen.
    const Weapons::AmmoBlueprint* Ammo = nullptr;
    // Already granted when the screen opens; below 1 shows no reward card.
    int32_t FreeAmount = 0;
};

} // namespace Game::Core::Tutorial::Ammo::UI
