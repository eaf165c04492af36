#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/UnlockConfiguration.h"

namespace Game::Menus {
class XpToRankIconMap;
}

namespace Game::Meta {

struct UnlockSources;

// The walk the torpedo and gun progress share: candidates sorted by their
// requirements, the first one still locked, the slider between the one
// before it and it, and what this update unlocks.
class UnlockProgressSteps {
public:
    // What the walk found, by index into the candidates it was given.
    struct Outcome {
        // Something is locked (and could be worked out).
        bool hasLocked = false;
        size_t firstLocked = 0;
        bool unlocked = false;
        std::vector<size_t> unlockedItems;
        int32_t lastUnlockedRank = 0;
        int64_t sliderMin = 0;
        int64_t sliderMax = 0;
        int64_t sliderFinal = 0;
    };

    // The candidates' order by their requirements (UnlockConfiguration::CompareTo),
    // the first of equals first. A kind outside the four goes after every
    // other; the comparison never fails, whatever the kinds.
    static std::vector<size_t> SortByRequirement(const std::vector<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration>& requirements);

    // `requirements` are the candidates' requirements, already sorted;
    // `isStoredUnlocked` tells the stored state of candidate i. A first
    // locked candidate of a league is the next one with nothing to show
    // when `leagueShown`, else (like a kind outside the four) the walk gives
    // nothing locked, with one logged error naming `who`.
    static Outcome Walk(const std::vector<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration>& requirements,
                        const std::function<bool(size_t)>& isStoredUnlocked, bool leagueShown, Menus::XpToRankIconMap& records,
                        int64_t xp, const UnlockSources& sources, const std::string& who);
};

} // namespace Game::Meta
