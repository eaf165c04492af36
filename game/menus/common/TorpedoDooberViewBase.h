#pragma once

#include "game/menus/common/DooberViewBase.h"

namespace Game::Menus {

// The base of the crate icon; it adds nothing of its own.
class TorpedoDooberViewBase : public DooberViewBase {};

} // namespace Game::Menus
