#include "game/menus/main/XpToRankIconMap.h"

#include <cstdint>

#include "game/data/player/IRankManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Menus {

void XpToRankIconMap::Inject(kit::DiContainer& container) {
    _rankManager = container.TryResolve<Data::IRankManager>();
}

Data::IRankManager* XpToRankIconMap::RankManager() {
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
