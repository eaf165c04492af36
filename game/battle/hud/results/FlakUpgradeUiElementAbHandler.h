#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Game::Player {
class PlayerVehicleBlueprint;
}
namespace Game::Weapons {
class GunBlueprint;
}

namespace Game::Core::UI {

// An upgrade element that goes when a replacement gun takes its place: when
// it wakes it hides its object exactly when the weapon configuration has the
// `replacer` gun, switched on and within the player's reach, and the vehicle
// configuration lists it among the `owner` vehicle's enabled guns. Without
// the configuration, or either blueprint, it stays shown.
class FlakUpgradeUiElementAbHandler : public engine::MonoBehaviour {
public:
    // Editor fields.
    std::shared_ptr<Weapons::GunBlueprint> replacer;
    std::shared_ptr<Player::PlayerVehicleBlueprint> owner;

    // Whether the replacement is active, as the element is set when it wakes.
    bool ReplacementIsActive() const;

protected:
    void Awake() override;
};

} // namespace Game::Core::UI
