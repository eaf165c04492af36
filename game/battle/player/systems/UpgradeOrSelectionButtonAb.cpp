/*
 * Hides a button at startup unless its gun can be used with its vehicle. Awake first completes the
 * sources, taking from the running game what was not supplied, and then puts the question to
 * IsAvailable. That check works only on its arguments, so it can be asked with any set of sources.
 */
#include "game/battle/player/systems/UpgradeOrSelectionButtonAb.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfigurationDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"

namespace Game::Player {
namespace {

using Pellan::PellanKeltaIntegration::Load::VehicleConfiguration;
using Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData;
using Pellan::PellanKeltaIntegration::Load::WeaponConfiguration;
using Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Works on a copy and fills only the null entries, so a source supplied beforehand is kept and the
// caller's own set stays as it was.
UpgradeOrSelectionButtonAb::Sources LookUp(UpgradeOrSelectionButtonAb::Sources sources) {
    ConfigManager* config = ConfigManager::Instance();
    // Before the configuration has finished loading, the two tables stay null, which IsAvailable
    // answers with false.
    if (config != nullptr && config->InitFinished()) {
        if (sources.Weapons == nullptr) {
            sources.Weapons = &config->Get<WeaponConfiguration>().GetDeserialized();
        }
        if (sources.Vehicles == nullptr) {
            sources.Vehicles = &config->Get<VehicleConfiguration>().GetDeserialized();
        }
    }
    Data::DataManager* data = nullptr;
    // The project's container is asked only when the progress is missing, and the data pointer is
    // read only if that lookup succeeded.
    if (sources.GunProgress == nullptr &&
        Core::PKSceneContext::TryResolveUsingDi<Data::DataManager>(Core::SceneContextType::Project, data)) {
        sources.GunProgress = data->Find<Data::GunProgressData>();
    }
    return sources;
}

} // namespace

// All conditions must hold: every source present, the gun enabled in the weapon configuration,
// unlocked by the player and listed for this vehicle. Anything missing means not available.
bool UpgradeOrSelectionButtonAb::IsAvailable(const Weapons::GunBlueprint* gun, const PlayerVehicleBlueprint* vehicle,
                                             const Sources& sources) {
    if (gun == nullptr || vehicle == nullptr || sources.Weapons == nullptr || sources.Vehicles == nullptr ||
        sources.GunProgress == nullptr) {
        return false;
    }
    const std::string& gunId = gun->Identifier();
    const WeaponConfigurationData* weapon = nullptr;
    // The entry is read only after a successful lookup, so a gun without a configuration is
    // refused before the pointer is used.
    if (!sources.Weapons->TryGetConfigData(gunId, weapon) || !weapon->Enabled) {
        return false;
    }
    if (!sources.GunProgress->IsUnlocked(gunId)) {
        return false;
    }
    const VehicleConfigurationData* entry = nullptr;
    // The vehicle must name the gun: with EnabledGuns holding BraunM2 alone, BraunM2 passes and
    // TorpedoLauncher does not. An empty list refuses every gun.
    return sources.Vehicles->TryGetConfigData(vehicle->Identifier(), entry) &&
           std::find(entry->EnabledGuns.begin(), entry->EnabledGuns.end(), gunId) != entry->EnabledGuns.end();
}

void UpgradeOrSelectionButtonAb::Awake() {
    // Only ever switches the object off, and decides once: a gun unlocked afterwards does not
    // bring the button back through this code.
    if (!IsAvailable(targetGun, owner, LookUp(sources))) {
        gameObject()->SetActive(false);
    }
}

} // namespace Game::Player
