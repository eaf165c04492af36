#pragma once

#include "engine/scene/Component.h"

namespace Game::Weapons {

// The component that makes an enemy ship fire back at the player. Its mere
// presence on a unit's object makes the unit count as damaging; the guns it
// drives come with the enemy gun system.
class EnemyGunsController : public engine::MonoBehaviour {};

} // namespace Game::Weapons
