#pragma once

#include <string>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/lootbox/LootBoxConfigData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of LootBoxConfiguration: every loot box. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.LootBoxConfigDeserialized";
// the content-server file replaces "lootbox_config".
class LootBoxConfigDeserialized {
public:
    std::vector<LootBoxConfigData> LootBoxConfigDatas;

    // The first box of that id; for an id no box has, the first box. Null
    // only when no box is configured at all (an error, logged).
    const LootBoxConfigData* GetConfigFor(const std::string& id) const;
    // The first box of exactly that id, or null: for an opening, which must
    // not hand out another box than the one asked for.
    const LootBoxConfigData* FindConfigFor(const std::string& id) const;

    static void Describe(kit::TypeBuilder<LootBoxConfigDeserialized>& type);

private:
    ConfigIdLookup<LootBoxConfigData, &LootBoxConfigData::Identifier> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
