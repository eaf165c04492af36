#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Game::Core::UI {

// Marks an object for the HUD's off-screen target marker (box, arrow,
// distance) while the component exists; removing it removes the marker.
// The marker's drawing comes with the battle HUD, which listens to these
// records; the weapons set and remove them (a contact bomb drops its own when
// it explodes) without seeing the HUD, so the record is the weapons'.
class Target : public engine::MonoBehaviour {
public:
    engine::Color TargetColor = engine::Color::red();
    bool NeedBoxIndicator = true;
    bool NeedArrowIndicator = true;
    bool NeedDistanceText = true;
};

} // namespace Game::Core::UI
