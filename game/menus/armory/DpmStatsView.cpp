/*
 * Folds each gun's three stats into a single damage-per-minute figure and passes other stats on to
 * StatViewHandler. Lookups, names, formats and values first go through GetMainStatType, which
 * turns a member of a gun group into the group's damage type and gives None for the rest. Grouped
 * values are then computed from MainTypeToAllDict, while the single stats they are made of are
 * read from the base class. ShowNextValues uses the same path to preview pending upgrades,
 * handling each group once per call.
 */
#include "game/menus/armory/DpmStatsView.h"

#include <set>

#include "game/menus/armory/StatView.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Position matters here: the calculations unpack each array in this order, and ShowNextValues
// fills its levels by the same index. For the first gun GunReload takes the rate slot, so its
// value is multiplied in just as rounds per minute is for the other two.
const std::map<EAdsPlacementType, std::array<EAdsPlacementType, 3>> DpmStatsView::MainTypeToAllDict = {
    {EAdsPlacementType::GunDamage,
     {EAdsPlacementType::GunDamage, EAdsPlacementType::GunReload, EAdsPlacementType::GunAccuracy}},
    {EAdsPlacementType::GatlingGunDamage,
     {EAdsPlacementType::GatlingGunDamage, EAdsPlacementType::GatlingGunRoundsPerMinute,
      EAdsPlacementType::GatlingGunAccuracy}},
    {EAdsPlacementType::MachineGunDamage,
     {EAdsPlacementType::MachineGunDamage, EAdsPlacementType::MachineGunRoundsPerMinute,
      EAdsPlacementType::MachineGunAccuracy}},
};

// Works on the enum's numeric values with both bounds included: 5 gives GunDamage, 33 gives
// GatlingGunDamage, and 7 to 30 give None. If the enum is renumbered, these ranges must move with
// it and keep matching the groups in MainTypeToAllDict.
EAdsPlacementType DpmStatsView::GetMainStatType(EAdsPlacementType statType) {
    const int value = static_cast<int>(statType);
    if (value >= 4 && value <= 6) {
        return EAdsPlacementType::GunDamage;
    }
    if (value >= 31 && value <= 33) {
        return EAdsPlacementType::GatlingGunDamage;
    }
    if (value >= 34 && value <= 36) {
        return EAdsPlacementType::MachineGunDamage;
    }
    return EAdsPlacementType::None;
}

const char* DpmStatsView::GetNameForStat(EAdsPlacementType mainType) {
    switch (mainType) {
    case EAdsPlacementType::GunDamage:
        return "armory_upgrades_flak_dpm";
    case EAdsPlacementType::GatlingGunDamage:
        return "armory_upgrades_m134_dpm";
    case EAdsPlacementType::MachineGunDamage:
        return "armory_upgrades_m2_browning_dpm";
    default:
        // GetNameFor relies on this null to fall back to the base name, since None also ends up
        // here.
        return nullptr;
    }
}

// All three types of a gun give the same key, so looking up or creating a view for any of them
// reaches the same entry.
EAdsPlacementType DpmStatsView::ViewKeyFor(EAdsPlacementType statType) const {
    const EAdsPlacementType main = GetMainStatType(statType);
    return main != EAdsPlacementType::None ? main : statType;
}

bool DpmStatsView::TryGetStatView(EAdsPlacementType statType, StatView*& statView) {
    return StatViewHandler::TryGetStatView(ViewKeyFor(statType), statView);
}

bool DpmStatsView::TryCreateStatView(EAdsPlacementType statType, StatView*& statView) {
    return StatViewHandler::TryCreateStatView(ViewKeyFor(statType), statView);
}

std::string DpmStatsView::GetNameFor(EAdsPlacementType statType) {
    if (const char* key = GetNameForStat(GetMainStatType(statType))) {
        return key;
    }
    return StatViewHandler::GetNameFor(statType);
}

float DpmStatsView::GetCurrentValueFor(EAdsPlacementType statType) {
    const EAdsPlacementType main = GetMainStatType(statType);
    return main != EAdsPlacementType::None ? CalculateValueFor(main) : StatViewHandler::GetCurrentValueFor(statType);
}

float DpmStatsView::GetMaxValueFor(EAdsPlacementType statType) {
    const EAdsPlacementType main = GetMainStatType(statType);
    return main != EAdsPlacementType::None ? CalculateMaxValueFor(main) : StatViewHandler::GetMaxValueFor(statType);
}

// The parts are read through the explicitly named base class. An unqualified call would reach the
// override above, which leads back here for a grouped type and would recurse without end. With
// damage 100, rate 6 and accuracy 0.2 the result is 100 x 6 x 1.2 = 720; accuracy 0 leaves damage
// x rate unchanged.
float DpmStatsView::CalculateValueFor(EAdsPlacementType mainType) {
    const auto group = MainTypeToAllDict.find(mainType);
    if (group == MainTypeToAllDict.end()) {
        return StatViewHandler::GetCurrentValueFor(mainType);
    }
    const auto& [damage, rate, accuracy] = group->second;
    return StatViewHandler::GetCurrentValueFor(damage) * StatViewHandler::GetCurrentValueFor(rate) *
           (StatViewHandler::GetCurrentValueFor(accuracy) + 1.0f);
}

float DpmStatsView::CalculateMaxValueFor(EAdsPlacementType mainType) {
    const auto group = MainTypeToAllDict.find(mainType);
    if (group == MainTypeToAllDict.end()) {
        return StatViewHandler::GetMaxValueFor(mainType);
    }
    const auto& [damage, rate, accuracy] = group->second;
    return StatViewHandler::GetMaxValueFor(damage) * StatViewHandler::GetMaxValueFor(rate) *
           (StatViewHandler::GetMaxValueFor(accuracy) + 1.0f);
}

// Takes absolute levels, not increments, so callers add the owned level first. A type without a
// group ignores the levels and gives its current value.
float DpmStatsView::CalculateValueFor(EAdsPlacementType mainType, int32_t dmgLevel, int32_t rpmLevel,
                                      int32_t accuracyLvl) {
    const auto group = MainTypeToAllDict.find(mainType);
    if (group == MainTypeToAllDict.end()) {
        return StatViewHandler::GetCurrentValueFor(mainType);
    }
    const auto& [damage, rate, accuracy] = group->second;
    return GetValueFor(damage, dmgLevel) * GetValueFor(rate, rpmLevel) * (GetValueFor(accuracy, accuracyLvl) + 1.0f);
}

DisplayUnit DpmStatsView::GetFormatFor(EAdsPlacementType statType) {
    if (GetMainStatType(statType) != EAdsPlacementType::None) {
        DisplayUnit unit;
        unit.useUnitSuffix = true;
        return unit;
    }
    return StatViewHandler::GetFormatFor(statType);
}

void DpmStatsView::ShowNextValues(Increments increments) {
    // Several members of one gun can be in the same span; the first one met previews the whole
    // group and the rest are skipped.
    std::set<EAdsPlacementType> handled;
    // Kept across the groups of one call: a type missing from the span
    // reads the level last found.
    int32_t levels[3] = {0, 0, 0};
    for (const auto& [type, count] : increments) {
        const EAdsPlacementType main = GetMainStatType(type);
        if (main == EAdsPlacementType::None) {
            StatView* view = nullptr;
            if (!StatViewHandler::TryGetStatView(type, view)) {
                continue;
            }
            if (count != 0) {
                // The previewed level is the pending count plus the level already owned: 2 pending
                // on level 3 shows the value at level 5.
                view->ShowValuePreview(GetValueFor(type, static_cast<int32_t>(count) + GetUpgradeLevel(type)), true);
            } else {
                view->HideValuePreview();
            }
            continue;
        }
        if (!handled.insert(main).second) {
            continue;
        }
        const auto group = MainTypeToAllDict.find(main);
        StatView* view = nullptr;
        if (group == MainTypeToAllDict.end() || !TryGetStatView(main, view)) {
            continue;
        }
        for (size_t j = 0; j < 3; ++j) {
            const EAdsPlacementType member = group->second[j];
            // The span is searched again for each member, because members may come in any order;
            // the first match is used.
            for (const auto& [other, otherCount] : increments) {
                if (other == member) {
                    levels[j] = static_cast<int32_t>(otherCount) + GetUpgradeLevel(member);
                    break;
                }
            }
        }
        // These are total levels, so the preview is hidden only when all three are zero or below.
        if (levels[0] > 0 || levels[1] > 0 || levels[2] > 0) {
            view->ShowValuePreview(CalculateValueFor(main, levels[0], levels[1], levels[2]), true);
        } else {
            view->HideValuePreview();
        }
    }
}

} // namespace Game::Menus
