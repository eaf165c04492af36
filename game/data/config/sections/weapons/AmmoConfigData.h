#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One ammunition type as the ammunition section switches it.
class AmmoConfigData {
public:
    // The ammunition blueprint's identifier.
    std::string AmmoType;
    // Replaces that blueprint's data at start-up while the type is enabled.
    std::optional<Game::Weapons::AmmoBlueprintData> AmmoData;
    // Read through AmmoConfigDeserialized::IsEnabled, which also counts the
    // rounds the player owns.
    bool Enabled = false;
    bool IsPremium = false;
    // Carried in the format; nothing reads it.
    float LootBoxWeight = 0.25f;
    // How many rounds the debug page grants per grant.
    uint32_t LootBoxMultiplier = 1;

    bool AddToLootBox() const { return IsPremium; }
    // The type's requirement from the feature unlocks; the empty
    // requirement (nothing needed) when they name none. Throws
    // std::logic_error before the configuration has started.
    Load::UnlockConfiguration UnlockConfiguration() const;

    static void Describe(kit::TypeBuilder<AmmoConfigData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
