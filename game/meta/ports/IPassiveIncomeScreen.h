#pragma once

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Meta {

// The storage's collect popup carries nothing of its own: it reads the
// storage when it opens.
class PassiveIncomeStorageScreenProperties : public Lumarth::UIFramework::ScreenPropertiesBase {};

// The popup that collects the passive income's storage, once or multiplied
// for a rewarded video.
class IPassiveIncomeScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IPassiveIncomeScreen() = default;
};

} // namespace Game::Meta
