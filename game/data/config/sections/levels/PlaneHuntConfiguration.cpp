/*
 * Turns a table of scale points into the values for one plane hunt. GetScaledData deals with an
 * empty table, then hands over to one of two modes: Interpolated blends the two points around the
 * level, while Discrete takes a point by position and, past the end, picks one with a generator
 * seeded from the level. Neither mode changes the configuration, so equal input gives equal
 * results. The Describe methods bind the fields to their JSON keys.
 */
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"

#include <algorithm>

#include "kit/dotnet/Math.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// Level is left behind, as it only selects the point. A squad size of 0 becomes 1, while the other
// values pass unchanged.
PlaneHuntScaledData FromPoint(const PlaneHuntScalePoint& point) {
    PlaneHuntScaledData data;
    data.LevelDuration = point.LevelDuration;
    data.SquadSize = std::max<uint32_t>(point.SquadSize, 1);
    data.InitialPlaneCount = point.InitialPlaneCount;
    data.MaxPlaneCount = point.MaxPlaneCount;
    data.RespawnDelay = point.RespawnDelay;
    data.TimeReductionPerDamage = point.TimeReductionPerDamage;
    return data;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Counts are interpolated as floats and rounded half to even (3.5 -> 4,
// 2.5 -> 2).
uint32_t LerpCount(uint32_t a, uint32_t b, float t) {
    // Working in floats lets a count fall between points: from 5 to 3 at t 0.5 gives 4, where an
    // unsigned 3 - 5 would wrap.
    const double value = kit::Math::Round(static_cast<double>(Lerp(static_cast<float>(a), static_cast<float>(b), t)));
    return value <= 0.0 ? 0u : static_cast<uint32_t>(value);
}

} // namespace

PlaneHuntScaledData PlaneHuntConfiguration::GetScaledData(uint32_t level) const {
    // Both modes rely on this check: Interpolated reads points.back(), and Discrete draws from a
    // range as long as the table. The result is all zeros, squad size included.
    if (LevelScalingPoints.empty()) {
        return PlaneHuntScaledData();
    }
    if (DataCalculationType == Load::DataCalculationType::Discrete) {
        return Discrete(level);
    }
    return Interpolated(level);
}

// Needs the points ascending by Level, since the first one not below the level is taken as the
// upper end. With points at 1, 3 and 7, level 4 lies between 3 and 7, so t is 1/4 and durations of
// 20 and 40 give 25. An exact hit, such as level 3, gives t = 1 and so the upper point's values.
PlaneHuntScaledData PlaneHuntConfiguration::Interpolated(uint32_t level) const {
    const auto& points = LevelScalingPoints;
    const auto found =
        std::find_if(points.begin(), points.end(), [level](const PlaneHuntScalePoint& p) { return p.Level >= level; });
    // Past the last point the values stay at that point instead of being extrapolated.
    if (found == points.end()) {
        return FromPoint(points.back());
    }
    // At or below the first point there is no lower neighbour, and found - 1 would step outside
    // the vector.
    if (found == points.begin()) {
        return FromPoint(*found);
    }
    // The point before the found one lies below the level (the found one is
    // the first that does not), so the span is never empty.
    const PlaneHuntScalePoint& lower = *(found - 1);
    const PlaneHuntScalePoint& upper = *found;
    const float t =
        std::min(1.0f, static_cast<float>(level - lower.Level) / static_cast<float>(upper.Level - lower.Level));
    PlaneHuntScaledData data;
    data.LevelDuration = Lerp(lower.LevelDuration, upper.LevelDuration, t);
    data.RespawnDelay = Lerp(lower.RespawnDelay, upper.RespawnDelay, t);
    data.TimeReductionPerDamage = Lerp(lower.TimeReductionPerDamage, upper.TimeReductionPerDamage, t);
    data.SquadSize = std::max<uint32_t>(LerpCount(lower.SquadSize, upper.SquadSize, t), 1);
    data.InitialPlaneCount = LerpCount(lower.InitialPlaneCount, upper.InitialPlaneCount, t);
    data.MaxPlaneCount = LerpCount(lower.MaxPlaneCount, upper.MaxPlaneCount, t);
    return data;
}

PlaneHuntScaledData PlaneHuntConfiguration::Discrete(uint32_t level) const {
    const auto& points = LevelScalingPoints;
    // Position counts here, not the point's Level field: level 3 reads points[2]. Level 0 shares
    // the first point, as 0 - 1 would wrap to the largest uint32_t.
    const uint32_t index = level == 0 ? 0 : level - 1;
    if (index < points.size()) {
        return FromPoint(points[index]);
    }
    const auto count = static_cast<int32_t>(points.size());
    // The seed depends on the level alone, so the sequence of draws below is part of the result:
    // an extra or a missing draw changes which point a level gets.
    kit::SeededRandom random(static_cast<int32_t>(index));
    if (pool && !pool->empty()) {
        // A copy: the section is shared by every reader for the whole run,
        // and a lookup must not rewrite it (the draws are the same either
        // way, as the filter is the same every time).
        std::vector<int32_t> usable;
        usable.reserve(pool->size());
        for (int32_t entry : *pool) {
            if (entry < count) {
                usable.push_back(entry);
            }
        }
        // Each point in turn gets a fresh draw and is taken only if the draw equals its Level.
        // When no turn matches, the uniform pick below goes on with the same generator.
        for (const PlaneHuntScalePoint& point : points) {
            // Leaves before any draw, so the pick below is the generator's first, just as without
            // a pool.
            if (usable.empty()) {
                break;
            }
            const int32_t drawn = usable[static_cast<size_t>(random.Next(0, static_cast<int32_t>(usable.size())))];
            // Negative entries get through the filter above, so the sign is tested before the cast
            // could turn -1 into 4294967295.
            if (drawn >= 0 && static_cast<uint32_t>(drawn) == point.Level) {
                return FromPoint(point);
            }
        }
    }
    return FromPoint(points[static_cast<size_t>(random.Next(0, count))]);
}

// The JSON keys differ from the member names (LevelDuration is "duration"), so configuration data
// must use the keys given here.
void PlaneHuntScalePoint::Describe(kit::TypeBuilder<PlaneHuntScalePoint>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PlaneHuntScalePoint");
    type.Field("Level", &PlaneHuntScalePoint::Level).Json("level");
    type.Field("SquadSize", &PlaneHuntScalePoint::SquadSize).Json("squad_size");
    type.Field("LevelDuration", &PlaneHuntScalePoint::LevelDuration).Json("duration");
    type.Field("InitialPlaneCount", &PlaneHuntScalePoint::InitialPlaneCount).Json("init_plane_count");
    type.Field("MaxPlaneCount", &PlaneHuntScalePoint::MaxPlaneCount).Json("max_plane_count");
    type.Field("RespawnDelay", &PlaneHuntScalePoint::RespawnDelay).Json("respawn_delay");
    type.Field("TimeReductionPerDamage", &PlaneHuntScalePoint::TimeReductionPerDamage).Json("time_reduction");
}

void PlaneHuntConfiguration::Describe(kit::TypeBuilder<PlaneHuntConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PlaneHuntConfiguration").Base<BonusLevelConfigurationBase>();
    type.Field("LevelScalingPoints", &PlaneHuntConfiguration::LevelScalingPoints).Json("scale_points");
    type.Field("DataCalculationType", &PlaneHuntConfiguration::DataCalculationType).Json("calculation_type");
    type.Field("pool", &PlaneHuntConfiguration::pool).Json("pool").OmitNull();
}

} // namespace Pellan::PellanKeltaIntegration::Load
