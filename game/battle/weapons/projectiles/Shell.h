#pragma once

#include "game/battle/weapons/projectiles/Bullet.h"

namespace Game::Weapons {

// A cannon's shell: a bullet under another name.
class Shell final : public Bullet {};

} // namespace Game::Weapons
