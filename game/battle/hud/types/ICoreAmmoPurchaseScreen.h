#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "kit/reactive/Subject.h"

namespace Game::Weapons {
class AmmoBlueprint;
}

namespace Game::Core::UI {

// What the in-mission ammunition popup sells: `Amount` rounds of `Ammo` for
// `Price` upgrade points. OnCompleted says once how it ended: true when
// bought, false when closed.
class CoreAmmoPurchaseScreenProps final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    CoreAmmoPurchaseScreenProps(Weapons::AmmoBlueprint* ammo, int32_t amount, int32_t price)
        : Ammo(ammo), Amount(amount), Price(price) {}
    Weapons::AmmoBlueprint* const Ammo;
    const int32_t Amount;
    const int32_t Price;
    kit::Subject<bool> OnCompleted;
};

class ICoreAmmoPurchaseScreen : public virtual Lumarth::UIFramework::IScreen {};

} // namespace Game::Core::UI
