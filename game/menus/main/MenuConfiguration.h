#pragma once

#include <cstdint>
#include <optional>

#include "game/data/config/sections/progression/UnlockConfiguration.h"

namespace Game::Menus {

// What the main menu and its panels read of the configuration, in one
// record, read when a panel opens. Before the configuration has started (a
// test's bare project) the sections' own defaults hold.
struct MenuConfiguration {
    bool V35MenuRedesign = false;
    bool CompactAmmoInventory = false;
    bool PortsOn = true;
    int32_t PortsStartLevel = 3;
    bool FleetEnabled = true;
    bool FleetUnlocked = false;
    // The first requirement of the Meta feature "Fleet", when it has one.
    std::optional<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration> FleetUnlock;
    int32_t RaidMenuHealPercent = 10;

    static MenuConfiguration Read();
};

} // namespace Game::Menus
