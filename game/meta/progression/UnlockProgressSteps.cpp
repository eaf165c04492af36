/*
 * Works out, for any list of candidates, which is the next to unlock and where the slider stands
 * on the way to it. SortByRequirement must run first and its order be applied by the caller,
 * because Walk takes the neighbour before the first locked candidate as the slider's start. Walk
 * reads the stored unlocks through a callback and the player's data through the sources, and it
 * changes neither. The one thing remembered between calls is which league errors have already been
 * logged.
 */
#include "game/meta/progression/UnlockProgressSteps.h"

#include <numeric>
#include <set>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

namespace {

// "a asks for more than b"; a kind outside the four asks for more than any
// known one, and two such are equal.
bool AsksForMore(const UnlockConfiguration& a, const UnlockConfiguration& b) {
    // Unknown kinds are settled here, so CompareTo is given known kinds only. Two unknown ones
    // yield false both ways and keep their order.
    if (!a.IsKnownKind() || !b.IsKnownKind()) {
        return !a.IsKnownKind() && b.IsKnownKind();
    }
    return a.CompareTo(b) > 0;
}

// Kinds a walk could not show, said once per engine and walker.
class ReportedWalks final : public kit::LoopService {
public:
    explicit ReportedWalks(kit::MainLoop&) {}
    std::set<std::string> said;
};

// Logs a league once for each walker while a main loop exists, since the walk may run again with
// every update. With no current loop there is nowhere to remember it, and each call logs.
void ReportUnshown(const std::string& who, const UnlockConfiguration& requirement) {
    if (!requirement.IsKnownKind()) {
        UnlockProgress::ReportUnknownKind(requirement.UnlockType);
        return;
    }
    const std::string key = who + "/" + std::to_string(static_cast<int>(requirement.UnlockType));
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        // insert reports false in second when the key was already there, meaning this walker has
        // reported this kind before.
        if (!loop->Service<ReportedWalks>().said.insert(key).second) {
            return;
        }
    }
    kit::Log::Error(who + ": the next item to unlock asks for a league, which this progress cannot show; "
                          "it shows nothing");
}

// Without a finished configuration each chapter position counts as level 0, so the slider's ends
// fall together at 0.
int64_t LevelOf(ChapterConfiguration* chapters, uint32_t chapterIndex, uint32_t missionIndex) {
    return chapters ? ChapterUtilities::ReturnLevelForSaveData(*chapters, chapterIndex, missionIndex) : 0;
}

} // namespace

// Returns positions into requirements and leaves the list itself alone. Ranks 8, 5, 8 give {1, 0,
// 2}: the 5 moves ahead of the first 8, and the second 8 stays behind its equal.
std::vector<size_t> UnlockProgressSteps::SortByRequirement(const std::vector<UnlockConfiguration>& requirements) {
    std::vector<size_t> order(requirements.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // An insertion sort: the comparison is not a strict weak ordering across
    // kinds (a rank is "equal" to anything else), which a library sort may
    // not survive; this one only ever moves an item past one that asks for
    // more, so equals keep their order.
    for (size_t i = 1; i < order.size(); ++i) {
        const size_t item = order[i];
        size_t at = i;
        // The item's position is held in a local while larger neighbours shift right, so
        // overwriting order[at] loses nothing.
        while (at > 0 && AsksForMore(requirements[order[at - 1]], requirements[item])) {
            order[at] = order[at - 1];
            --at;
        }
        order[at] = item;
    }
    return order;
}

// Fills the outcome in two steps: the first locked candidate's kind picks the slider's unit and
// range, then CanBeUnlocked decides where the slider ends and what is unlocked. An empty list, or
// one with everything unlocked, gives the default outcome.
UnlockProgressSteps::Outcome UnlockProgressSteps::Walk(const std::vector<UnlockConfiguration>& requirements,
                                                       const std::function<bool(size_t)>& isStoredUnlocked,
                                                       bool leagueShown, Menus::XpToRankIconMap& records, int64_t xp,
                                                       const UnlockSources& sources, const std::string& who) {
    Outcome outcome;
    std::vector<size_t> locked;
    for (size_t i = 0; i < requirements.size(); ++i) {
        if (!isStoredUnlocked(i)) {
            locked.push_back(i);
        }
    }
    if (locked.empty()) {
        return outcome;
    }
    const size_t first = locked.front();
    const UnlockConfiguration& next = requirements[first];
    // Everything before the first locked index is unlocked, so this neighbour is the latest step
    // the player has passed.
    const UnlockConfiguration* previous = first > 0 ? &requirements[first - 1] : nullptr;
    ChapterConfiguration* chapters = sources.config && sources.config->InitFinished()
                                         ? &sources.config->Get<ChapterConfiguration>()
                                         : nullptr;
    const Data::ProgressData* progress = sources.data ? sources.data->Find<Data::ProgressData>() : nullptr;
    int64_t current = 0;
    switch (next.UnlockType) {
    case UnlockType::Rank:
        // With rank 5 unlocked and rank 8 next, the slider runs from the experience rank 5 needs
        // to what rank 8 needs. Starting ranks 0 and 1 count as 0 experience without asking the
        // records.
        outcome.lastUnlockedRank = previous ? static_cast<int32_t>(previous->UnlockRank) : 0;
        outcome.sliderMin =
            outcome.lastUnlockedRank > 1 ? records.GetRequiredExpForRank(outcome.lastUnlockedRank) : 0;
        outcome.sliderMax = records.GetRequiredExpForRank(static_cast<int32_t>(next.UnlockRank));
        current = xp;
        break;
    case UnlockType::Level:
        // Levels are their own unit: with level 3 before and level 7 next, a player at level 5
        // sees the range 3 to 7 filled to 5.
        outcome.lastUnlockedRank = previous ? static_cast<int32_t>(previous->UnlockLevel) : 0;
        outcome.sliderMin = outcome.lastUnlockedRank;
        outcome.sliderMax = next.UnlockLevel;
        current = progress ? progress->Level() : 0;
        break;
    case UnlockType::Chapter: {
        // Chapter positions are turned into overall levels to be comparable. With nothing before
        // it, the range starts at the level of chapter 0, mission 0.
        const int64_t last =
            previous ? LevelOf(chapters, previous->ChapterIndex, previous->MissionIndex) : LevelOf(chapters, 0, 0);
        outcome.lastUnlockedRank = static_cast<int32_t>(last);
        outcome.sliderMin = last;
        outcome.sliderMax = LevelOf(chapters, next.ChapterIndex, next.MissionIndex);
        current = progress ? LevelOf(chapters, progress->ChapterSaveData.ChapterIndex,
                                     progress->ChapterSaveData.MissionIndex)
                           : 0;
        break;
    }
    case UnlockType::League:
        if (leagueShown) {
            // The next one waits for a league: nothing to fill, nothing
            // unlocked here (a league's start unlocks it).
            outcome.hasLocked = true;
            outcome.firstLocked = first;
            return outcome;
        }
        ReportUnshown(who, next);
        return outcome;
    default:
        ReportUnshown(who, next);
        return outcome;
    }
    // Set only after the switch, so kinds that cannot be shown have already returned with nothing
    // locked.
    outcome.hasLocked = true;
    outcome.firstLocked = first;
    if (ItemUnlockUtility::CanBeUnlocked(&next, sources)) {
        outcome.unlocked = true;
        outcome.sliderFinal = outcome.sliderMax;
        outcome.unlockedItems.push_back(first);
        // Each later locked candidate is tested on its own, and a failing one does not stop the
        // loop. A player who reaches rank 8 with ranks 5 and 8 both locked unlocks both, while the
        // slider still ends at the first one's maximum.
        for (size_t i = 1; i < locked.size(); ++i) {
            if (ItemUnlockUtility::CanBeUnlocked(&requirements[locked[i]], sources)) {
                outcome.unlockedItems.push_back(locked[i]);
            }
        }
    } else {
        outcome.sliderFinal = current;
    }
    return outcome;
}

} // namespace Game::Meta
