#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/player/DataContainer.h"

namespace Game::Data {

// The trophy road's saved state: where the road started for this player, the
// highest level examined for a grant, how far the progress panel has played,
// and the levels whose boxes are earned and not claimed yet (standard and
// rewarded-video apart). Saved as "TrophyProgressDataContainer". The lists
// are absent in a save made before anything was earned; they are made empty
// on first use and kept.
//
// Marked dirty by the road's start, a validation that removed a level, every
// grant (also of a level already listed), a panel update and every claim;
// LastRewardLevel for a level without a box, IsIntroduced and LastShownSum
// go with the next write that another change causes.
class TrophyProgressDataContainer final : public DataContainer {
public:
    int32_t FeatureUnlockLevel = 0;
    bool IsFeatureUnlocked = false;
    bool IsIntroduced = false;
    int32_t LastRewardLevel = 0;
    int32_t LastShownSum = 0;
    int32_t LatestLevelUpdate = 0;

    std::vector<int32_t>& Lootboxes();
    std::vector<int32_t>& LootboxesRV();
    // The boxes the player can claim now.
    int32_t AvailableRewardsSum();

    // Lists the level once; marks the container dirty either way.
    void AddLootbox(int32_t level);
    void AddLootboxRV(int32_t level);

    static void Describe(kit::TypeBuilder<TrophyProgressDataContainer>& type);

private:
    std::optional<std::vector<int32_t>> _lootboxes;
    std::optional<std::vector<int32_t>> _lootboxesRV;
};

} // namespace Game::Data
