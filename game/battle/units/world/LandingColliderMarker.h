#pragma once

#include "engine/scene/Component.h"

namespace Game::Units {

// On the colliders of a landing-spot unit where paratroopers may come down.
class LandingColliderMarker : public engine::MonoBehaviour {};

} // namespace Game::Units
