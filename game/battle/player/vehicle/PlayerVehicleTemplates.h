#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"

namespace Game::Player {

// The templates of the player's vehicle bodies, registered by code under the
// names the vehicle blueprints' "Template" gives ("PlayerVehicles/<id>").
// The project context registers them beside the blueprint system, whose
// handlers look them up.
class PlayerVehicleTemplates {
public:
    static constexpr std::string_view VIISubmarine = "PlayerVehicles/VIISubmarine";

    // Names the game's physics layers in the engine first: the hittable body
    // parts sit on the player's body layer, which an unnamed layer refuses.
    static void Register(engine::Engine& engine);
};

} // namespace Game::Player
