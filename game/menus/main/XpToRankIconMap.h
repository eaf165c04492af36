#pragma once

#include <cstdint>

#include "game/meta/progression/types/RankSignals.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class IRankManager;
}

namespace Game::Menus {

// The rank records the menus and the progression's unlock progress read:
// the rank a total reaches, and a rank's span of totals (from the total it
// needs to the total the next one needs), both from the rank manager.
//
// A stand-in for the rank icons' asset until the rank view is built: its
// records carry no icon. Says once that it is a stand-in, the first time it
// is asked.
class XpToRankIconMap final {
public:
    void Inject(kit::DiContainer& container);
    // For a map built by hand.
    void UseRankManager(Data::IRankManager* rankManager) { _rankManager = rankManager; }

    // The record of the rank the total reaches.
    Meta::XpToRankMapData GetRankForXp(int64_t totalXp);
    // {needed for the rank, needed for the next rank, the rank, its icon}.
    Meta::XpToRankMapData GetRankData(int32_t rank);
    // Forwards to the rank manager; 0 without one.
    int64_t GetRequiredExpForRank(int32_t rank);

private:
    Data::IRankManager* RankManager();

    Data::IRankManager* _rankManager = nullptr;
    bool _missingReported = false;
};

} // namespace Game::Menus
