#pragma once

#include <array>
#include <map>

#include "game/menus/armory/StatViewHandler.h"

namespace Game::Menus {

// The stats page that merges each gun's damage, rate and accuracy into one
// damage-per-minute stat: damage x rate x (accuracy + 1). The three types of
// a gun share one view, kept under the gun's damage type; other types are
// shown as they are.
class DpmStatsView : public StatViewHandler {
public:
    // Damage, rate, accuracy, by the group's main (damage) type.
    static const std::map<EAdsPlacementType, std::array<EAdsPlacementType, 3>> MainTypeToAllDict;

    // The damage type of the type's group; None for a type in no group.
    static EAdsPlacementType GetMainStatType(EAdsPlacementType statType);
    // The group's name key for a main type; none for any other.
    static const char* GetNameForStat(EAdsPlacementType mainType);

    void ShowNextValues(Increments increments) override;
    bool TryGetStatView(EAdsPlacementType statType, StatView*& statView) override;
    float GetCurrentValueFor(EAdsPlacementType statType) override;
    float GetMaxValueFor(EAdsPlacementType statType) override;
    bool TryCreateStatView(EAdsPlacementType statType, StatView*& statView) override;
    std::string GetNameFor(EAdsPlacementType statType) override;
    DisplayUnit GetFormatFor(EAdsPlacementType statType) override;

    float CalculateValueFor(EAdsPlacementType mainType);
    float CalculateMaxValueFor(EAdsPlacementType mainType);
    float CalculateValueFor(EAdsPlacementType mainType, int32_t dmgLevel, int32_t rpmLevel, int32_t accuracyLvl);

protected:
    EAdsPlacementType ViewKeyFor(EAdsPlacementType statType) const override;
};

} // namespace Game::Menus
