#pragma once

#include <cstdint>
#include <string>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/lootbox/LootBoxConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Loot boxes: the menu's rewarded-video box and the rank-up box here, the
// boxes themselves in the typed part.
class LootBoxConfiguration final : public RemoteConfig::DeserializedConfiguration<LootBoxConfigDeserialized> {
public:
    // The menu offers a loot box for a rewarded video.
    bool RVLootboxEnabled = true;
    // Minutes between two such menu offers.
    int32_t MenuLootboxCooldownMins = 120;
    // The loot box given at a rank-up.
    std::string RankUpLootboxIdentifier = "ammo-big";

    const LootBoxConfigData* GetConfigFor(const std::string& id) { return GetDeserialized().GetConfigFor(id); }
    const LootBoxConfigData* FindConfigFor(const std::string& id) { return GetDeserialized().FindConfigFor(id); }

    static void Describe(kit::TypeBuilder<LootBoxConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
