#pragma once

#include "engine/scene/Component.h"

namespace Pellan::PellanKeltaIntegration::Load {
class VehicleConfigurationDeserialized;
class WeaponConfigurationDeserialized;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Game::Data {
class GunProgressData;
}
namespace Game::Weapons {
class GunBlueprint;
}

namespace Game::Player {

class PlayerVehicleBlueprint;

// A gun's upgrade or selection button, shown only where the gun can be had:
// when it wakes it stays on only for a gun that is configured and enabled,
// unlocked, and listed among its vehicle's enabled guns; otherwise it
// switches its object off. Without a configuration or player data to ask,
// nothing holds, so it hides.
class UpgradeOrSelectionButtonAb : public engine::MonoBehaviour {
public:
    // What the button asks. Any source left empty is looked up when the
    // button wakes: the configuration from the newest started configuration
    // manager, the gun progress from the project's player data. They are
    // looked up by each button, never kept between buttons: the game's data
    // goes with a reload, and a kept pointer would outlive it.
    struct Sources {
        const Pellan::PellanKeltaIntegration::Load::WeaponConfigurationDeserialized* Weapons = nullptr;
        const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized* Vehicles = nullptr;
        const Data::GunProgressData* GunProgress = nullptr;
    };

    // Template data: the gun the button is for and the vehicle it sits on.
    const Weapons::GunBlueprint* targetGun = nullptr;
    const PlayerVehicleBlueprint* owner = nullptr;
    Sources sources;

    // Whether the three conditions hold for these sources.
    static bool IsAvailable(const Weapons::GunBlueprint* gun, const PlayerVehicleBlueprint* vehicle,
                            const Sources& sources);

protected:
    void Awake() override;
};

} // namespace Game::Player
