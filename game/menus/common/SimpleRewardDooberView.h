#pragma once

#include "game/menus/common/DooberViewBase.h"

namespace Game::Menus {

// The plain reward icon: the base flight as it is.
class SimpleRewardDooberView final : public DooberViewBase {};

} // namespace Game::Menus
