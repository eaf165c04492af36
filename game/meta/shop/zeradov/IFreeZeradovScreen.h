#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Meta::Shop {

// The popup of the one free gift of skipits.
class IFreeZeradovScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IFreeZeradovScreen() = default;
};

struct FreeZeradovScreenProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    int32_t FreeAmount = 0;
};

} // namespace Game::Meta::Shop
