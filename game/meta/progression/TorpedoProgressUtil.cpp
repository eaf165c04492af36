/*
 * Gathers the enabled premium ammunition with its unlock requirements, sorts both by requirement
 * and hands them to the walk in UnlockProgressSteps, which works in indices alone. The code here
 * turns those indices back into ammunition data and copies the slider's numbers into the returned
 * state. It keeps nothing between calls: the inventory and configuration come in through the
 * sources, and it unlocks nothing itself.
 */
#include "game/meta/progression/TorpedoProgressUtil.h"

#include <string>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/meta/progression/UnlockProgressSteps.h"
#include "kit/core/Log.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;

TorpedoProgressState TorpedoProgressUtil::CalculateState(Menus::XpToRankIconMap& records, int64_t xp,
                                                         const UnlockSources& sources) {
    TorpedoProgressState state;
    const auto* inventory = sources.data ? sources.data->Find<Data::PlayerAmmoInventoryData>() : nullptr;
    // Data may be asked for before the configuration has finished loading. The default state then
    // reads the same as "nothing locked", so a caller can tell the two apart by the log alone.
    if (!sources.config || !sources.config->InitFinished() || !inventory) {
        kit::Log::Error("TorpedoProgressUtil: no configuration or ammunition inventory yet; no torpedo progress");
        return state;
    }
    std::vector<const AmmoConfigData*> candidates =
        sources.config->Get<AmmoConfiguration>().GetDeserialized().GetEnabledPremiumAmmos();
    auto& features = sources.config->Get<FeaturesUnlockConfiguration>();
    std::vector<UnlockConfiguration> requirements;
    requirements.reserve(candidates.size());
    // Entry i of requirements belongs to candidates[i]; the sort below relies on this pairing.
    for (const AmmoConfigData* ammo : candidates) {
        requirements.push_back(features.GetAmmoUnlock(ammo->AmmoType));
    }
    // The sort returns positions, not items. With candidates asking for ranks 8 and 5 the order is
    // {1, 0}, and applying it to both lists keeps each torpedo beside its own requirement.
    const std::vector<size_t> order = UnlockProgressSteps::SortByRequirement(requirements);
    std::vector<const AmmoConfigData*> sorted;
    std::vector<UnlockConfiguration> sortedRequirements;
    for (size_t i : order) {
        sorted.push_back(candidates[i]);
        sortedRequirements.push_back(requirements[i]);
    }
    // The indices passed to the lambda, and those in the outcome, count in the sorted lists, so
    // they must not be used on candidates. Passing true lets a torpedo that waits for a league
    // come back as the first locked one, with its slider values left at 0.
    const UnlockProgressSteps::Outcome outcome = UnlockProgressSteps::Walk(
        sortedRequirements, [&](size_t i) { return inventory->IsUnlocked(sorted[i]->AmmoType); }, true, records, xp,
        sources, "TorpedoProgressUtil");
    if (!outcome.hasLocked) {
        return state;
    }
    // The data is copied out of the configuration, so the state does not depend on these pointers
    // after the return.
    state.FirstLocked = *sorted[outcome.firstLocked];
    state.IsTorpedoUnlocked = outcome.unlocked;
    for (size_t i : outcome.unlockedItems) {
        state.UnlockedTorpedoes.push_back(*sorted[i]);
    }
    state.LastUnlockedRank = outcome.lastUnlockedRank;
    state.SliderMinValue = outcome.sliderMin;
    state.SliderMaxValue = outcome.sliderMax;
    state.SliderFinalValue = outcome.sliderFinal;
    return state;
}

} // namespace Game::Meta
