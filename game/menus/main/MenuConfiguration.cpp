/*
 * Copies the few settings the menu panels need out of the configuration sections into one plain
 * record. Nothing is cached here, so each Read asks the sections again.
 */
#include "game/menus/main/MenuConfiguration.h"

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/RaidEventConfiguration.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/ui/TopPanelConfiguration.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"

namespace Game::Menus {

using namespace Pellan::PellanKeltaIntegration::Load;

MenuConfiguration MenuConfiguration::Read() {
    MenuConfiguration read;
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    // With no manager, or one still starting, the record's initialisers stand: ports on from level
    // 3, fleet enabled but locked, 10 percent heal.
    if (!config || !config->InitFinished()) {
        return read;
    }
    read.V35MenuRedesign = config->Get<UIAndVisualsConfiguration>().V35MenuRedesign;
    read.CompactAmmoInventory = config->Get<TopPanelConfiguration>().CompactAmmoInventory;
    const auto& ports = config->Get<PortsConfiguration>();
    read.PortsOn = ports.PortsOn;
    read.PortsStartLevel = ports.PortsStartLevel;
    auto& fleet = config->Get<FleetConfiguration>();
    auto& features = config->Get<FeaturesUnlockConfiguration>();
    read.FleetEnabled = fleet.IsEnabled;
    read.FleetUnlocked = fleet.IsUnlocked(features);
    // Just the first requirement is kept; with none, FleetUnlock stays empty and the left panel
    // leaves the fleet button's lock information alone.
    if (const auto* unlocks = features.GetUnlocks(FeatureType::Meta, "Fleet"); unlocks && !unlocks->empty()) {
        read.FleetUnlock = unlocks->front();
    }
    read.RaidMenuHealPercent = config->Get<RaidEventConfiguration>().MenuHealPercent;
    return read;
}

} // namespace Game::Menus
