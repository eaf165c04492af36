#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/data/config/sections/ConfigIdLookup.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The torpedoes of one mission level of the 4X mode.
class TorpedoCountItem {
public:
    int32_t LevelDesignId = 0;
    int32_t TorpedoCount = 0;

    static void Describe(kit::TypeBuilder<TorpedoCountItem>& type);
};

// The torpedo counts of the 4X mode's mission levels.
class TorpedoCountConfig {
public:
    static constexpr int32_t DefaultTorpedoCount = 12;

    std::vector<TorpedoCountItem> Counts;

    // The count of the first item of the level's design; 12 when none.
    int32_t GetTorpedoCount(const Game::LevelIdentifier& levelIdentifier) const {
        const TorpedoCountItem* item = _lookup.Find(Counts, levelIdentifier.DesignId);
        return item ? item->TorpedoCount : DefaultTorpedoCount;
    }

    static void Describe(kit::TypeBuilder<TorpedoCountConfig>& type);

private:
    ConfigIdLookup<TorpedoCountItem, &TorpedoCountItem::LevelDesignId> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
