#pragma once

#include <string_view>

namespace engine {
class PrefabRegistry;
}

namespace Game::Player {

// The templates of the player's vehicle bodies, registered by code under the
// names the vehicle blueprints' "Template" gives ("PlayerVehicles/<id>").
class PlayerVehicleTemplates {
public:
    static constexpr std::string_view VIISubmarine = "PlayerVehicles/VIISubmarine";

    static void Register(engine::PrefabRegistry& templates);
};

} // namespace Game::Player
