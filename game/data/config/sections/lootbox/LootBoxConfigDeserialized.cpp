/*
 * Looks up loot boxes by identifier in two ways that share one lookup: a lenient one that falls
 * back to the first box, and an exact one that returns null.
 */
#include "game/data/config/sections/lootbox/LootBoxConfigDeserialized.h"

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const LootBoxConfigData* LootBoxConfigDeserialized::GetConfigFor(const std::string& id) const {
    if (const LootBoxConfigData* box = _lookup.Find(LootBoxConfigDatas, id)) {
        return box;
    }
    // Must stay ahead of front(), which is undefined on an empty vector.
    if (LootBoxConfigDatas.empty()) {
        kit::Log::Error("LootBoxConfigDeserialized: no loot boxes are configured; there is no box for \"" + id + "\"");
        return nullptr;
    }
    // Points into LootBoxConfigDatas, as a found box does, so it is valid only while that list is
    // unchanged.
    return &LootBoxConfigDatas.front();
}

const LootBoxConfigData* LootBoxConfigDeserialized::FindConfigFor(const std::string& id) const {
    return _lookup.Find(LootBoxConfigDatas, id);
}

void LootBoxConfigDeserialized::Describe(kit::TypeBuilder<LootBoxConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LootBoxConfigDeserialized");
    // The attribute names the key of the list in the content-server file, which differs from the
    // key used in the shipped JSON.
    type.Field("LootBoxConfigDatas", &LootBoxConfigDeserialized::LootBoxConfigDatas)
        .Json("LootBoxConfigDatas")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"lootbox_config"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
