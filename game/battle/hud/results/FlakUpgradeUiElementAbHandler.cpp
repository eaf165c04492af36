/*
 * Decides, when the element wakes, whether it gives way to a replacement gun. Awake sets the
 * object's active state to the opposite of ReplacementIsActive, which asks the weapon
 * configuration first and the vehicle configuration last. Each condition that fails returns false
 * at once, so whatever can't be confirmed leaves the element shown.
 */
#include "game/battle/hud/results/FlakUpgradeUiElementAbHandler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/player/ItemUnlockUtility.h"

namespace Game::Core::UI {

namespace Load = Pellan::PellanKeltaIntegration::Load;

void FlakUpgradeUiElementAbHandler::Awake() {
    gameObject()->SetActive(!ReplacementIsActive());
}

bool FlakUpgradeUiElementAbHandler::ReplacementIsActive() const {
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    if (!replacer || !owner || !config || !config->InitFinished()) {
        return false;
    }
    const std::string& gunId = replacer->Identifier();
    const Load::WeaponConfigurationData* gun = nullptr;
    // A failed lookup short-circuits the test, so `gun` is read only after it has been filled in.
    if (!config->Get<Load::WeaponConfiguration>().GetDeserialized().TryGetConfigData(gunId, gun) || !gun->Enabled) {
        return false;
    }
    // The requirement is optional: a gun without one passes null, which counts as within reach.
    const Load::UnlockConfiguration* unlock = gun->UnlockConfiguration ? &*gun->UnlockConfiguration : nullptr;
    if (!Meta::ItemUnlockUtility::CanBeUnlocked(unlock)) {
        return false;
    }
    const Load::VehicleConfigurationData* vehicle = nullptr;
    if (!config->Get<Load::VehicleConfiguration>().GetDeserialized().TryGetConfigData(owner->Identifier(), vehicle)) {
        return false;
    }
    return std::find(vehicle->EnabledGuns.begin(), vehicle->EnabledGuns.end(), gunId) != vehicle->EnabledGuns.end();
}

} // namespace Game::Core::UI
