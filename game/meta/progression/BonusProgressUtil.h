#pragma once

#include "game/data/player/ItemUnlockUtility.h"
#include "game/meta/progression/types/RankSignals.h"

namespace Game::Menus {
class XpToRankIconMap;
}

namespace Game::Meta {

// How far the player is towards the next bonus mission: 1 or more means it
// is due. Below BonusCalculationChangeRank the progress follows experience
// (a bonus mission each time the total passes the middle of a rank); from
// that rank on it follows levels since the bonus state was last set; with an
// UnlockLevel it follows a fixed level rhythm instead.
class BonusProgressUtil {
public:
    // The progress for the record's current total, and in `previous` the one
    // for its previous total.
    static float GetBonusProgress(Menus::XpToRankIconMap& records, const RankUpdateData& data, float& previous,
                                  const UnlockSources& sources = UnlockSources::Current());
    // Levels since the bonus state was last set over max(FrequencyInLevels, 3).
    static float GetBonusProgressByLevel(const RankUpdateData& data, float& previous,
                                         const UnlockSources& sources = UnlockSources::Current());

    // The middle of a rank's span, in single precision.
    static float Midpoint(const XpToRankMapData& record) {
        return static_cast<float>(record.LowerBoundXp + record.UpperBoundXp) * 0.5f;
    }
};

} // namespace Game::Meta
