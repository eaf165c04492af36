/*
 * Builds a rank record from two sources: the rank manager supplies the rank and its bounds, the
 * icon table the picture. A lookup by total first finds the rank and then takes the same path as a
 * lookup by rank. The manager comes from Inject or UseRankManager; until then, records are still
 * built, with rank 1 for any total and 0 for both bounds.
 */
#include "game/menus/main/XpToRankIconMap.h"

#include <cstdint>
#include <string>

#include "engine/device/Resources.h"
#include "game/data/player/IRankManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Menus {

std::shared_ptr<XpToRankIconMap> XpToRankIconMap::LoadShipped(std::string_view resource) {
    auto map = std::make_shared<XpToRankIconMap>();
    const auto asset = engine::Resources::LoadText(resource);
    if (!asset) {
        kit::Log::Error("No rank icons '" + std::string(resource) + "' are shipped; ranks show no icon");
        // Still a usable map, so callers need no null check.
        return map;
    }
    kit::Json::Populate(asset->text, *map, {std::string(resource)});
    return map;
}

void XpToRankIconMap::Describe(kit::TypeBuilder<XpToRankIconMap>& type) {
    type.Name("Game.Menus.XpToRankIconMap");
    type.Json("rankIcons", &XpToRankIconMap::rankIcons);
    type.Json("testXp", &XpToRankIconMap::testXp);
}

void XpToRankIconMap::Inject(kit::DiContainer& container) {
    _rankManager = container.TryResolve<Data::IRankManager>();
}

Data::IRankManager* XpToRankIconMap::RankManager() {
    // One GetRankForXp call gets here three times, so the flag limits a missing manager to one
    // error per map.
    if (!_rankManager && !_missingReported) {
        _missingReported = true;
        kit::Log::Error("XpToRankIconMap: there is no rank manager; every total reads as rank 1");
    }
    return _rankManager;
}

Meta::XpToRankMapData XpToRankIconMap::GetRankForXp(int64_t totalXp) {
    Data::IRankManager* ranks = RankManager();
    return GetRankData(ranks ? ranks->GetRankForXp(totalXp) : 1);
}

Meta::XpToRankMapData XpToRankIconMap::GetRankData(int32_t rank) {
    Meta::XpToRankMapData data;
    data.LowerBoundXp = GetRequiredExpForRank(rank);
    // At INT32_MAX, adding 1 would overflow, so both bounds are then the same.
    data.UpperBoundXp = GetRequiredExpForRank(rank < INT32_MAX ? rank + 1 : rank);
    data.Rank = rank;
    data.Icon = rankIcons.GetRankIcon(rank);
    return data;
}

int64_t XpToRankIconMap::GetRequiredExpForRank(int32_t rank) {
    Data::IRankManager* ranks = RankManager();
    return ranks ? ranks->GetRequiredExpForRank(rank) : 0;
}

} // namespace Game::Menus
