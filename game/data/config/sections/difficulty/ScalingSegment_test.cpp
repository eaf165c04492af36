/*
 * Feeds point lists to the damage, hit-point, movement and adaptive difficulty tables and checks
 * what they return for a player level. The tables follow one rule: values change linearly between
 * two neighbouring points, stay at the first or last point outside the list, and take fixed
 * neutral values when the list is empty. Tests that fill the point vectors directly cover the
 * lookup alone; those that parse JSON also cover the limits applied while a point is read. The
 * lookup relies on the order in which the points were stored.
 */
#include "game/data/config/sections/difficulty/ScalingSegment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/difficulty/AdaptiveDifficultyConfiguration.h"
#include "game/data/config/sections/difficulty/DamageScalingConfiguration.h"
#include "game/data/config/sections/difficulty/EnemyUnitMovementScalingConfiguration.h"
#include "game/data/config/sections/difficulty/HpScalingConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::ScalingSegment_test {
namespace {

// The points keep the order passed in, and an empty list is allowed. The damage table's vector is
// called MovementScalingPoints, like the movement table's.
DamageScaleData DamageTable(std::vector<DamageScalingPoint> points) {
    DamageScaleData data;
    data.MovementScalingPoints = std::move(points);
    return data;
}

TEST(ScalingTables, DamageIsLinearBetweenPointsAndHeldBeyondThem) {
    const DamageScaleData data = DamageTable({{1, 0.1f, 1.0f}, {5, 0.3f, 2.0f}, {9, 0.2f, 4.0f}});
    struct Case {
        uint32_t level;
        float reduction;
        float multiplier;
    };
    // Level 3 lies halfway between the points at 1 and 5, giving 0.2 and 1.5; level 7 lies halfway
    // between 5 and 9, where the reduction falls while the multiplier rises. Levels 0 and 100 take
    // the end points unchanged, with no extrapolation.
    const Case cases[] = {
        {0, 0.1f, 1.0f},  {1, 0.1f, 1.0f}, {3, 0.2f, 1.5f},   {5, 0.3f, 2.0f},
        {7, 0.25f, 3.0f}, {9, 0.2f, 4.0f}, {100, 0.2f, 4.0f},
    };
    for (const Case& c : cases) {
        const PlayerDamageScaleSnapshot scaled = data.GetScaledData(c.level);
        EXPECT_FLOAT_EQ(scaled.PrecisionShotReductionPercentage, c.reduction) << "level " << c.level;
        EXPECT_FLOAT_EQ(scaled.DamageMultiplier, c.multiplier) << "level " << c.level;
    }
    // With no points the result must be neutral: a reduction of 0, but a multiplier of 1 rather
    // than 0.
    const PlayerDamageScaleSnapshot none = DamageTable({}).GetScaledData(3);
    EXPECT_FLOAT_EQ(none.PrecisionShotReductionPercentage, 0.0f);
    EXPECT_FLOAT_EQ(none.DamageMultiplier, 1.0f);
}

TEST(ScalingTables, HitPointsAndMovementFollowTheSameRule) {
    EnemyHpScaleData hp;
    hp.HpScalingPoints = {{2, 1.0f}, {4, 2.0f}};
    struct HpCase {
        uint32_t level;
        float ratio;
    };
    for (const HpCase& c : {HpCase{1, 1.0f}, HpCase{3, 1.5f}, HpCase{4, 2.0f}, HpCase{10, 2.0f}}) {
        EXPECT_FLOAT_EQ(hp.ReturnHpScaleRatio(c.level), c.ratio) << "level " << c.level;
    }
    hp.HpScalingPoints.clear();
    EXPECT_FLOAT_EQ(hp.ReturnHpScaleRatio(3), 1.0f);

    EnemyMovementScaleData movement;
    movement.MovementScalingPoints = {{1, 1.0f, 1.0f, 0.1f}, {3, 2.0f, 3.0f, 0.5f}};
    // Level 2 is the midpoint, so each field is the average of its two ends, such as (0.1 + 0.5) /
    // 2 = 0.3 for the dodge decision.
    const EnemyMovementScaleSnapshot between = movement.GetScaledData(2);
    EXPECT_FLOAT_EQ(between.NormalSpeedRatio, 1.5f);
    EXPECT_FLOAT_EQ(between.AlertSpeedRatio, 2.0f);
    EXPECT_FLOAT_EQ(between.CorrectDodgeDecisionPercentage, 0.3f);
    movement.MovementScalingPoints.clear();
    const EnemyMovementScaleSnapshot none = movement.GetScaledData(2);
    EXPECT_FLOAT_EQ(none.NormalSpeedRatio, 1.0f);
    EXPECT_FLOAT_EQ(none.AlertSpeedRatio, 1.0f);
    EXPECT_FLOAT_EQ(none.CorrectDodgeDecisionPercentage, 0.0f);
}

TEST(ScalingTables, AdaptiveIntervalsRoundHalfToEven) {
    struct Case {
        const char* name;
        std::vector<AdaptiveDifficultyRatingIntervalPointData> points;
        uint32_t playerLevel;
        DifficultyRatingIntervalDataSnapshot expected;
    };
    // The ratings are integers, so an interpolated half must go one way. 2.5 and 1.5 both become
    // 2, where rounding halves up would turn 2.5 into 3 and truncation would turn 1.5 into 1. In
    // the falling case, level 4 is three quarters of the way from 1 to 5, so the maximum is 100 -
    // 0.75 × 40 = 70.
    const Case cases[] = {
        {"halfway: 2.5 goes to 2, 105 stays", {{1, 0, 100}, {3, 5, 110}}, 2, {2, 105}},
        {"halfway: 1.5 goes to 2, 2.5 to 2", {{1, 1, 1}, {3, 2, 4}}, 2, {2, 2}},
        {"a falling maximum", {{1, 10, 100}, {5, 10, 60}}, 4, {10, 70}},
        {"below the first point", {{1, 0, 100}, {3, 5, 110}}, 0, {0, 100}},
        {"beyond the last point", {{1, 0, 100}, {3, 5, 110}}, 9, {5, 110}},
        {"no points", {}, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        AdaptiveDifficultyData data;
        data.IntervalPointData = c.points;
        EXPECT_EQ(data.GetScaledData(c.playerLevel), c.expected) << c.name;
    }
}

// Points at every level 1..count; the value at level n is n.
template <class Point, class Make> std::vector<Point> LongTable(uint32_t count, Make make) {
    std::vector<Point> points;
    for (uint32_t level = 1; level <= count; ++level) {
        points.push_back(make(level));
    }
    return points;
}

TEST(ScalingTables, TablesLongerThanAByteCanCountAreSearchedToTheEnd) {
    DamageScaleData damage;
    damage.MovementScalingPoints = LongTable<DamageScalingPoint>(300, [](uint32_t n) {
        return DamageScalingPoint{n, 0.0f, static_cast<float>(n)};
    });
    EnemyHpScaleData hp;
    hp.HpScalingPoints = LongTable<HpScalingPoint>(300, [](uint32_t n) {
        return HpScalingPoint{n, static_cast<float>(n)};
    });
    EnemyMovementScaleData movement;
    movement.MovementScalingPoints = LongTable<MovementScalingPoint>(300, [](uint32_t n) {
        return MovementScalingPoint{n, static_cast<float>(n), 1.0f, 0.0f};
    });
    AdaptiveDifficultyData adaptive;
    adaptive.IntervalPointData = LongTable<AdaptiveDifficultyRatingIntervalPointData>(300, [](uint32_t n) {
        return AdaptiveDifficultyRatingIntervalPointData{n, n, n + 1};
    });
    // Level 256 is the point at index 255 and level 257 the one at index 256, so these cases
    // straddle the largest index a byte can hold. An index that wrapped there could not reach the
    // later points.
    for (uint32_t level : {1u, 255u, 256u, 257u, 280u, 300u}) {
        const auto expected = static_cast<float>(level);
        EXPECT_FLOAT_EQ(damage.GetScaledData(level).DamageMultiplier, expected) << level;
        EXPECT_FLOAT_EQ(hp.ReturnHpScaleRatio(level), expected) << level;
        EXPECT_FLOAT_EQ(movement.GetScaledData(level).NormalSpeedRatio, expected) << level;
        EXPECT_EQ(adaptive.GetScaledData(level).MinRating, level) << level;
    }
    EXPECT_FLOAT_EQ(damage.GetScaledData(1000).DamageMultiplier, 300.0f);
    EXPECT_EQ(adaptive.GetScaledData(1000).MaxRating, 301u);
}

TEST(ScalingTables, ALongTableReadsWholeAndInterpolatesPastPoint255) {
    // Points every second level: 2, 4, ..., 600.
    std::string text = R"({"scale_points": [)";
    for (int i = 1; i <= 300; ++i) {
        text += (i > 1 ? "," : "") + std::string(R"({"level": )") + std::to_string(2 * i) +
                R"(, "damage_multiplier": )" + std::to_string(2 * i) + "}";
    }
    text += "]}";
    DamageScaleData data;
    ASSERT_TRUE(kit::Json::Populate(text, data));
    ASSERT_EQ(data.MovementScalingPoints.size(), 300u);
    // 513 lies between the points 512 and 514, at indices 255 and 256, so the interpolation itself
    // crosses the byte limit. 599 uses the final pair, and 700 is held at 600.
    EXPECT_FLOAT_EQ(data.GetScaledData(513).DamageMultiplier, 513.0f);
    EXPECT_FLOAT_EQ(data.GetScaledData(599).DamageMultiplier, 599.0f);
    EXPECT_FLOAT_EQ(data.GetScaledData(700).DamageMultiplier, 600.0f);
}

TEST(ScalingTables, PointsAreTakenInTheOrderGiven) {
    // Nothing sorts the points: the first one at or above the level is the upper end.
    const DamageScaleData data = DamageTable({{5, 0.0f, 5.0f}, {3, 0.0f, 3.0f}, {10, 0.0f, 10.0f}});
    // A sorted list would give 4 here, halfway between 3 and 5. As 5 comes first and has no
    // predecessor, its own value is returned.
    EXPECT_FLOAT_EQ(data.GetScaledData(4).DamageMultiplier, 5.0f) << "the first point already reaches level 4";
    // Level 7: between the 3 and the 10 that follow each other in the list.
    EXPECT_FLOAT_EQ(data.GetScaledData(7).DamageMultiplier, 7.0f);
}

TEST(ScalingTables, PointsAreRepairedAsTheyAreRead) {
    // Damage points are limited on reading: the level to at least 1, the reduction to at least 0,
    // the multiplier to at least 0.01. Populate is asserted because the checks below index point
    // 0.
    DamageScaleData damage;
    ASSERT_TRUE(kit::Json::Populate(
        R"({"scale_points": [{"level": 0, "precision_shot_reduction": -0.5, "damage_multiplier": 0}]})", damage));
    EXPECT_EQ(damage.MovementScalingPoints[0].Level, 1u);
    EXPECT_FLOAT_EQ(damage.MovementScalingPoints[0].PrecisionShotReductionPercentage, 0.0f);
    EXPECT_FLOAT_EQ(damage.MovementScalingPoints[0].DamageMultiplier, 0.01f);

    EnemyHpScaleData hp;
    ASSERT_TRUE(kit::Json::Populate(R"({"scale_points": [{"level": 0, "scale_ratio": 0}]})", hp));
    EXPECT_EQ(hp.HpScalingPoints[0].Level, 0u) << "hit-point points are taken as written";
    EXPECT_FLOAT_EQ(hp.HpScalingPoints[0].HpScaleRatio, 0.0f);

    EnemyMovementScaleData movement;
    // The speed floor is not just a replacement for zero: 0.001 is raised to 0.01 as well.
    ASSERT_TRUE(kit::Json::Populate(R"({"scale_points": [{"level": 0, "speed_multiplier": 0,
                                        "alert_speed_multiplier": 0.001, "correct_decision_percentage": -1}]})",
                                    movement));
    const MovementScalingPoint& point = movement.MovementScalingPoints[0];
    EXPECT_EQ(point.Level, 1u);
    EXPECT_FLOAT_EQ(point.NormalSpeedMultiplier, 0.01f);
    EXPECT_FLOAT_EQ(point.AlertSpeedMultiplier, 0.01f);
    EXPECT_FLOAT_EQ(point.CorrectDodgeDecisionPercentage, 0.0f);

    AdaptiveDifficultyData adaptive;
    ASSERT_TRUE(kit::Json::Populate(R"({"rating_interval_data": [{"level": 0, "max_rating": 40}]})", adaptive));
    // The minimum is absent from the JSON and reads as 0; the level is raised from 0 to 1.
    EXPECT_EQ(adaptive.IntervalPointData[0], (AdaptiveDifficultyRatingIntervalPointData{1, 0, 40}));
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::ScalingSegment_test
