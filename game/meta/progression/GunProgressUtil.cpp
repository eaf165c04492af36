/*
 * Works out the player's progress towards the next gun from the weapon section and the gun
 * progress. The enabled guns and their requirements are collected in step, put into requirement
 * order, and given to the shared walk in UnlockProgressSteps. The walk answers in indices, which
 * are turned back into gun records for the state.
 */
#include "game/meta/progression/GunProgressUtil.h"

#include <string>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/meta/progression/UnlockProgressSteps.h"
#include "kit/core/Log.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::WeaponConfiguration;
using Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData;

GunProgressState GunProgressUtil::CalculateState(Menus::XpToRankIconMap& records, int64_t xp,
                                                 const UnlockSources& sources) {
    GunProgressState state;
    const auto* guns = sources.data ? sources.data->Find<Data::GunProgressData>() : nullptr;
    // Gives the same empty state as having no locked gun, so a caller that tests HasLockedGun()
    // needs no separate path for missing data.
    if (!sources.config || !sources.config->InitFinished() || !guns) {
        kit::Log::Error("GunProgressUtil: no configuration or gun progress yet; no gun progress");
        return state;
    }
    std::vector<const WeaponConfigurationData*> candidates;
    std::vector<UnlockConfiguration> requirements;
    for (const WeaponConfigurationData& gun :
         sources.config->Get<WeaponConfiguration>().GetDeserialized().WeaponConfigurations) {
        if (gun.Enabled) {
            candidates.push_back(&gun);
            // Pushed together with its gun, so index i means the same gun in both vectors; a
            // default requirement fills the place of a missing one.
            requirements.push_back(gun.UnlockConfiguration.value_or(UnlockConfiguration{}));
        }
    }
    // Holds indices into candidates: {2, 0, 1} puts candidates[2] first. Both vectors are rebuilt
    // in this order so they stay in step.
    const std::vector<size_t> order = UnlockProgressSteps::SortByRequirement(requirements);
    std::vector<const WeaponConfigurationData*> sorted;
    std::vector<UnlockConfiguration> sortedRequirements;
    for (size_t i : order) {
        sorted.push_back(candidates[i]);
        sortedRequirements.push_back(requirements[i]);
    }
    const UnlockProgressSteps::Outcome outcome = UnlockProgressSteps::Walk(
        sortedRequirements, [&](size_t i) { return guns->IsUnlocked(sorted[i]->WeaponType); }, false, records, xp,
        sources, "GunProgressUtil");
    if (!outcome.hasLocked) {
        return state;
    }
    // The outcome's indices count positions in the sorted list, not in candidates. Records are
    // copied, so the state holds no pointers into the configuration.
    state.FirstLocked = *sorted[outcome.firstLocked];
    state.IsGunUnlocked = outcome.unlocked;
    for (size_t i : outcome.unlockedItems) {
        state.UnlockedGuns.push_back(*sorted[i]);
    }
    state.LastUnlockedRank = outcome.lastUnlockedRank;
    state.SliderMinValue = outcome.sliderMin;
    state.SliderMaxValue = outcome.sliderMax;
    state.SliderFinalValue = outcome.sliderFinal;
    return state;
}

} // namespace Game::Meta
