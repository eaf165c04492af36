/*
 * Copies the upgrade tutorials' settings out of the configuration and uses them to decide whether
 * a player level is available to test. The struct is a snapshot, so a configuration that loads
 * later takes effect only through another FromConfiguration call.
 */
#include "game/battle/hud/tutorials/UpgradeTutorialRules.h"

#include <string>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "kit/core/Log.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
namespace Load = Pellan::PellanKeltaIntegration::Load;

UpgradeTutorialRules UpgradeTutorialRules::FromConfiguration(const char* owner) {
    UpgradeTutorialRules rules;
    ConfigManager* config = ConfigManager::Instance();
    // Checked before the first Get. On failure the struct's defaults stand: tutorial on at level
    // 3, fleet locked, vehicle upgrades inactive.
    if (!config || !config->InitFinished()) {
        kit::Log::Error(std::string(owner) + ": no configuration yet; the tutorial follows the shipped rules");
        return rules;
    }
    const auto& meta = config->Get<Load::MetaGameConfiguration>();
    rules.upgradesTutorial = meta.UpgradesTutorial;
    rules.upgradesTutorialLevel = meta.UpgradesTutorialLevel;
    rules.fleetUnlocked = config->Get<Load::FleetConfiguration>().IsUnlocked();
    rules.vehicleUpgradesActive = config->Get<Load::VehicleUpgradeConfiguration>().IsActive;
    return rules;
}

// An empty result keeps "off or unknown" apart from a real level, so callers must check it before
// comparing.
std::optional<int32_t> UpgradeTutorialRules::PlayerLevelIfOn(const Data::DataManager* data) const {
    if (!upgradesTutorial || !data) {
        return std::nullopt;
    }
    const auto* progress = data->Find<Data::ProgressData>();
    if (!progress) {
        return std::nullopt;
    }
    return progress->Level();
}

} // namespace Game::Core::UI
