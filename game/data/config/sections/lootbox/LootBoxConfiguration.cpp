/*
 * Describes the loot box section to the config system: three plain values of its own, with the
 * list of boxes coming through the base class.
 */
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void LootBoxConfiguration::Describe(kit::TypeBuilder<LootBoxConfiguration>& type) {
    // The base has to be named here for the typed part to belong to the described section.
    type.Name("Pellan.PellanKeltaIntegration.Load.LootBoxConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<LootBoxConfigDeserialized>>();
    type.Field("RVLootboxEnabled", &LootBoxConfiguration::RVLootboxEnabled).Json("RVLootboxEnabled");
    type.Field("MenuLootboxCooldownMins", &LootBoxConfiguration::MenuLootboxCooldownMins)
        .Json("MenuLootboxCooldownMins");
    type.Field("RankUpLootboxIdentifier", &LootBoxConfiguration::RankUpLootboxIdentifier)
        .Json("RankUpLootboxIdentifier");
}

} // namespace Pellan::PellanKeltaIntegration::Load
