#pragma once

#include "game/core/ui/IScreen.h"

namespace Game::Leagues {

// The vehicle skin selection, opened from the vehicle selector without
// properties.
class ICustomizeScreen : public virtual Lumarth::UIFramework::IScreen {};

} // namespace Game::Leagues
