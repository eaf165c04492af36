/*
 * Works out the progress towards the next bonus mission as a pair, the value before a gain and the
 * value after it. GetBonusProgress picks one of three ways of counting: the fixed level rhythm if
 * it is configured, else experience between the middles of two ranks, else
 * GetBonusProgressByLevel. Nothing is stored here: configuration, level and last unlocked level
 * are read from the given sources on each call.
 */
#include "game/meta/progression/BonusProgressUtil.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/main/XpToRankIconMap.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;

namespace {

// The rhythm's numbers as configured, or the section's own values before the
// configuration has started.
struct Rhythm {
    int32_t changeRank = 5;
    int32_t frequency = 10;
    int32_t unlockLevel = 0;
};

Rhythm Section(const UnlockSources& sources) {
    Rhythm rhythm;
    if (sources.config && sources.config->InitFinished()) {
        const BonusLevelsConfiguration& section = sources.config->Get<BonusLevelsConfiguration>();
        rhythm.changeRank = section.BonusCalculationChangeRank;
        rhythm.frequency = section.FrequencyInLevels;
        rhythm.unlockLevel = section.UnlockLevel;
    }
    return rhythm;
}

// Missing player data counts as level 0 here, and as no bonus level unlocked yet in
// LastUnlockedLevel.
int32_t PlayerLevel(const UnlockSources& sources) {
    const auto* progress = sources.data ? sources.data->Find<Data::ProgressData>() : nullptr;
    return progress ? progress->Level() : 0;
}

int32_t LastUnlockedLevel(const UnlockSources& sources) {
    const auto* local = sources.data ? sources.data->Find<Data::LocalData>() : nullptr;
    return local ? local->BonusLevelLastUnlockedLevel() : 0;
}

} // namespace

float BonusProgressUtil::GetBonusProgress(Menus::XpToRankIconMap& records, const RankUpdateData& data,
                                          float& previous, const UnlockSources& sources) {
    const Rhythm section = Section(sources);
    const XpToRankMapData& current = data.CurrentXpRankData;
    XpToRankMapData a;
    XpToRankMapData b;
    // `a` and `b` are the ranks whose middles start and end the span. From 2000 to 2600 in rank 2
    // (middle 2500) the span ends at rank 2; from 2600 it runs from rank 2 to rank 3. Rank 1 has
    // no rank before it and so takes the second branch.
    if (Midpoint(current) > static_cast<float>(data.PrevXp) && current.Rank >= 2) {
        a = records.GetRankData(std::max(current.Rank, 2) - 1);
        b = current;
    } else {
        a = current;
        b = records.GetRankData(current.Rank + 1);
    }
    // A frequency below 2 leaves the rhythm off, which also keeps the remainder below from
    // dividing by zero.
    if (section.unlockLevel >= 1 && section.frequency >= 2) {
        previous = 0.0f;
        const int32_t level = PlayerLevel(sources);
        // The second condition makes a beat count once: after the state was set at level 11, level
        // 11 gives 0.
        if (level < section.unlockLevel || LastUnlockedLevel(sources) >= level) {
            return 0.0f;
        }
        return (level - section.unlockLevel) % section.frequency == 0 ? 1.0f : 0.0f;
    }
    if (b.Rank < section.changeRank) {
        // The first span starts at 0 instead of the middle of rank 1, so 300 of 2500 is 0.12.
        const float start = a.Rank < 2 ? 0.0f : Midpoint(a);
        const float span = Midpoint(b) - start;
        // Saturated thresholds far past the table can make two ranks' middles
        // meet: no progress rather than a division by zero.
        if (!(span > 0.0f)) {
            previous = 0.0f;
            return 0.0f;
        }
        // Neither value is clamped: passing the end gives more than 1, and a gain that skips a
        // rank can make `previous` negative.
        previous = (static_cast<float>(data.PrevXp) - start) / span;
        return (static_cast<float>(data.CurrentXp) - start) / span;
    }
    return GetBonusProgressByLevel(data, previous, sources);
}

float BonusProgressUtil::GetBonusProgressByLevel(const RankUpdateData& data, float& previous,
                                                 const UnlockSources& sources) {
    const float frequency = static_cast<float>(std::max(Section(sources).frequency, 3));
    const float progress = static_cast<float>(PlayerLevel(sources) - LastUnlockedLevel(sources)) / frequency;
    // A gain is taken as one level's worth: 5 levels at a frequency of 10 give 0.5 now and 0.4
    // before. Without a gain, or at 0, both are equal.
    previous = data.PrevXp == data.CurrentXp || engine::Mathf::Approximately(progress, 0.0f)
                   ? progress
                   : progress - 1.0f / frequency;
    return progress;
}

} // namespace Game::Meta
