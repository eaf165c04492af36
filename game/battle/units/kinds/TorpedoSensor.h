#pragma once

#include "engine/scene/Component.h"

namespace Game::Units {

class CoreGameUnit;

// The trigger volume around an enemy naval unit that will notice incoming
// torpedoes. For now it only takes its size from the ship; noticing
// projectiles and alerting the ship come with the naval unit.
class TorpedoSensor : public engine::MonoBehaviour {
public:
    // Sized to the height of the capsule collider on the unit's own object
    // times the configured ratio (the configuration's default without one).
    void Initialize(CoreGameUnit& unit);
};

} // namespace Game::Units
