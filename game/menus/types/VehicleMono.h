#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/battle/player/types/PlayerFwd.h"

namespace Game::Menus {

// A vehicle's model as the menu and the chunk transitions show it: which
// vehicle it is and whether it is shown. The battle's transitions make one
// from each vehicle blueprint's "ChunkVersion" and hand it that blueprint,
// as the templates are built in code and cannot name a blueprint themselves.
class VehicleMono : public engine::MonoBehaviour {
public:
    // The vehicle's blueprint; null until someone gives it one.
    Player::PlayerVehicleBlueprint* Info = nullptr;

    // The blueprint's identifier; empty without one.
    std::string Id() const;
    void SetActive(bool isActive);
};

} // namespace Game::Menus
