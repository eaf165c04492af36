#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/menus/main/RankIcons.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/di/DiFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Data {
class IRankManager;
}

namespace Game::Menus {

// The rank records the menus and the progression's unlock progress read:
// the rank a total reaches, and a rank's span of totals (from the total it
// needs to the total the next one needs), both from the rank manager, each
// with its rank's icon.
class XpToRankIconMap final {
public:
    static constexpr std::string_view ResourceName = "XpToRankIconMap";

    RankIcons rankIcons;
    // Authoring only: the total the editor previews; never read.
    int testXp = 100;

    // The shipped map (its icons) from the JSON resource of that name; a
    // missing or damaged one is logged and gives a map without icons.
    static std::shared_ptr<XpToRankIconMap> LoadShipped(std::string_view resource = ResourceName);

    void Inject(kit::DiContainer& container);
    // For a map built by hand.
    void UseRankManager(Data::IRankManager* rankManager) { _rankManager = rankManager; }

    // The record of the rank the total reaches.
    Meta::XpToRankMapData GetRankForXp(int64_t totalXp);
    // {needed for the rank, needed for the next rank, the rank, its icon}.
    Meta::XpToRankMapData GetRankData(int32_t rank);
    // Forwards to the rank manager; 0 without one.
    int64_t GetRequiredExpForRank(int32_t rank);

    static void Describe(kit::TypeBuilder<XpToRankIconMap>& type);

private:
    Data::IRankManager* RankManager();

    Data::IRankManager* _rankManager = nullptr;
    bool _missingReported = false;
};

} // namespace Game::Menus
