#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Leagues {

// The vehicle skin selection, opened from the vehicle selector without
// properties.
class ICustomizeScreen : public virtual Lumarth::UIFramework::IScreen {};

} // namespace Game::Leagues
