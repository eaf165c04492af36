/*
 * Answers questions about a level by walking its unit list afresh on each call, with nothing
 * cached. The yes-or-no questions share one search helper and differ in their predicate, while the
 * type summary and the path rectangle visit every unit.
 */
#include "game/battle/flow/types/LevelConfigExtensions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/reflect/TypeOf.h"

namespace Game {
namespace {

// Stops at the first match, and gives false for a level without units.
template <class Predicate> bool AnyUnit(const LevelRuntimeConfig& level, Predicate predicate) {
    const std::vector<LevelUnitConfig>& units = level.LevelConfig.Units;
    return std::any_of(units.begin(), units.end(), predicate);
}

} // namespace

bool LevelConfigExtensions::LevelHasPlanes(const LevelRuntimeConfig& level) {
    return AnyUnit(level, [](const LevelUnitConfig& unit) {
        return unit.NavigationSpace() == Units::UnitNavigationSpace::Aerial;
    });
}

bool LevelConfigExtensions::LevelHasMountains(const LevelRuntimeConfig& level) {
    return AnyUnit(level, [](const LevelUnitConfig& unit) {
        return unit.NavigationSpace() == Units::UnitNavigationSpace::Static;
    });
}

bool LevelConfigExtensions::HasFriendlyShips(const LevelRuntimeConfig& level) {
    return AnyUnit(level,
                   [](const LevelUnitConfig& unit) { return unit.Behaviour() == Units::UnitBehaviour::Friendly; });
}

bool LevelConfigExtensions::HasDamagingUnits(const LevelRuntimeConfig& level) {
    return AnyUnit(level, [](const LevelUnitConfig& unit) { return unit.IsDamaging(); });
}

std::string LevelConfigExtensions::GetUnitsTypeString(const LevelRuntimeConfig& level) {
    // Nothing is removed, so the dictionary walks in first-appearance order.
    kit::Dictionary<UnitType, int32_t> counts;
    for (const LevelUnitConfig& unit : level.LevelConfig.Units) {
        // A type's first unit adds its entry and later ones raise it: Tanker, Destroyer, Tanker
        // gives Tanker 2, Destroyer 1.
        ++counts.GetOrAdd(unit.UnitType());
    }
    std::string text = "[";
    bool first = true;
    for (const auto& entry : counts) {
        if (!first) {
            text += ",";
        }
        first = false;
        // Widened while still signed, so a negative value keeps its sign bits: -1 becomes 64 set
        // bits, not 32.
        text += kit::EnumOf<UnitType>().ToText(
                    static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(entry.Key)))) +
                ":" + std::to_string(entry.Value);
    }
    return text + "]";
}

engine::Rect LevelConfigExtensions::GetMovePointsRect(const LevelRuntimeConfig& level, const engine::Rect& defaultRect,
                                                      float edgeOffset) {
    // The extremes start inverted so that the first point replaces all four. The maxima need
    // lowest(), because min() is the smallest positive normal float and would win over negative
    // coordinates.
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxZ = std::numeric_limits<float>::lowest();
    bool any = false;
    for (const LevelUnitConfig& unit : level.LevelConfig.Units) {
        for (const engine::Vector3& point : unit.MovePoints) {
            any = true;
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minZ = std::min(minZ, point.z);
            maxZ = std::max(maxZ, point.z);
        }
    }
    // Without this return the inverted starting values would go into the rectangle.
    if (!any) {
        return defaultRect;
    }
    // The rectangle's y holds world z. Points with x, z of (10, 20) and (-30, 50) and an offset of
    // 5 give corners (-35, 15) and (15, 55).
    return engine::Rect::MinMaxRect(minX - edgeOffset, minZ - edgeOffset, maxX + edgeOffset, maxZ + edgeOffset);
}

} // namespace Game
