/*
 * Tests how PlaneHuntConfiguration turns a level into hunt values, through GetScaledData and the
 * public fields alone. The first tests cover the defaults, the empty table, interpolation and the
 * smallest squad; where the rule holds in both modes, they loop over both. The DiscretePlaneHunt
 * fixture then covers lookups inside the table, seeded picks past it, and the pool. Point and Data
 * build the inputs and the expected results.
 */
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/dotnet/SeededRandom.h"

namespace Pellan::PellanKeltaIntegration::Load::PlaneHuntConfiguration_test {
namespace {

PlaneHuntScalePoint Point(uint32_t level, uint32_t squad, float duration, uint32_t initial, uint32_t max, float respawn,
                          float reduction) {
    return PlaneHuntScalePoint{level, squad, duration, initial, max, respawn, reduction};
}

// The two structs order their fields differently: duration comes before squad size here, after it
// in the point. Squad size is copied without the minimum of 1, so this matches a lookup only for
// points with at least one plane per squad.
PlaneHuntScaledData Data(const PlaneHuntScalePoint& p) {
    return PlaneHuntScaledData{p.LevelDuration, p.SquadSize,    p.InitialPlaneCount,
                               p.MaxPlaneCount, p.RespawnDelay, p.TimeReductionPerDamage};
}

TEST(PlaneHuntConfiguration, KnowsItsKindAndStartsWithOnePoint) {
    PlaneHuntConfiguration hunt;
    EXPECT_EQ(hunt.BonusLevelType(), BonusLevelType::TimeLimitedPlaneHunt);
    EXPECT_EQ(hunt.LevelScalingPoints, (std::vector<PlaneHuntScalePoint>{Point(1, 5, 10.0f, 2, 5, 5.0f, 0.005f)}));
    EXPECT_EQ(hunt.DataCalculationType, DataCalculationType::Interpolation);
    EXPECT_FALSE(hunt.pool.has_value());
}

// The empty table is handled before the mode is looked at, so both modes must give the same
// default data.
TEST(PlaneHuntConfiguration, WithoutPointsEverythingIsZero) {
    for (DataCalculationType mode : {DataCalculationType::Interpolation, DataCalculationType::Discrete}) {
        PlaneHuntConfiguration hunt;
        hunt.LevelScalingPoints.clear();
        hunt.DataCalculationType = mode;
        EXPECT_EQ(hunt.GetScaledData(4), PlaneHuntScaledData());
    }
}

struct InterpolationCase {
    uint32_t level;
    PlaneHuntScaledData expected;
};

// Levels 0 and 200 lie outside the table and take the nearest end; 1, 3 and 7 hit a point exactly;
// 2 and 4 fall between two points, with t = 1/2 and t = 1/4.
TEST(PlaneHuntConfiguration, InterpolatesBetweenPointsAndRoundsCountsHalfToEven) {
    const PlaneHuntScalePoint first = Point(1, 2, 10.0f, 2, 4, 5.0f, 0.01f);
    const PlaneHuntScalePoint second = Point(3, 5, 20.0f, 3, 6, 3.0f, 0.02f);
    const PlaneHuntScalePoint last = Point(7, 9, 40.0f, 7, 8, 1.0f, 0.04f);
    PlaneHuntConfiguration hunt;
    hunt.LevelScalingPoints = {first, second, last};
    const InterpolationCase cases[] = {
        {0, Data(first)},
        {1, Data(first)},
        // Squad 3.5 rounds up to 4, initial 2.5 down to 2.
        {2, PlaneHuntScaledData{15.0f, 4, 2, 5, 4.0f, 0.015f}},
        {3, Data(second)},
        // A quarter of the way: squad 6, initial 4, maximum 6.5 -> 6.
        {4, PlaneHuntScaledData{25.0f, 6, 4, 6, 2.5f, 0.025f}},
        {7, Data(last)},
        {200, Data(last)},
    };
    for (const InterpolationCase& c : cases) {
        const PlaneHuntScaledData got = hunt.GetScaledData(c.level);
        // Interpolated floats may differ in the last bits, so they are compared with a tolerance;
        // the rounded counts must match exactly.
        EXPECT_FLOAT_EQ(got.LevelDuration, c.expected.LevelDuration) << "level " << c.level;
        EXPECT_EQ(got.SquadSize, c.expected.SquadSize) << "level " << c.level;
        EXPECT_EQ(got.InitialPlaneCount, c.expected.InitialPlaneCount) << "level " << c.level;
        EXPECT_EQ(got.MaxPlaneCount, c.expected.MaxPlaneCount) << "level " << c.level;
        EXPECT_FLOAT_EQ(got.RespawnDelay, c.expected.RespawnDelay) << "level " << c.level;
        EXPECT_FLOAT_EQ(got.TimeReductionPerDamage, c.expected.TimeReductionPerDamage) << "level " << c.level;
    }
}

// Level 1 meets the point with squad size 0 and needs the minimum in either mode. Level 2 reaches
// 1 from its own point.
TEST(PlaneHuntConfiguration, SquadsHaveAtLeastOnePlane) {
    for (DataCalculationType mode : {DataCalculationType::Interpolation, DataCalculationType::Discrete}) {
        PlaneHuntConfiguration hunt;
        hunt.DataCalculationType = mode;
        hunt.LevelScalingPoints = {Point(1, 0, 10.0f, 0, 1, 1.0f, 0.0f), Point(2, 1, 10.0f, 0, 1, 1.0f, 0.0f)};
        EXPECT_EQ(hunt.GetScaledData(1).SquadSize, 1u);
        EXPECT_EQ(hunt.GetScaledData(2).SquadSize, 1u);
    }
}

// Four points whose Level equals their position plus one, so picking by position and picking by
// Level can be checked against the same table. Squad sizes 2 to 5 tell the points apart.
class DiscretePlaneHunt : public ::testing::Test {
protected:
    void SetUp() override {
        hunt.DataCalculationType = DataCalculationType::Discrete;
        hunt.LevelScalingPoints = {Point(1, 2, 10.0f, 1, 2, 5.0f, 0.01f), Point(2, 3, 20.0f, 2, 3, 4.0f, 0.01f),
                                   Point(3, 4, 30.0f, 3, 4, 3.0f, 0.01f), Point(4, 5, 40.0f, 4, 5, 2.0f, 0.01f)};
    }
    // Takes a zero-based position, so At(1) is the point with Level 2.
    PlaneHuntScaledData At(size_t index) const { return Data(hunt.LevelScalingPoints[index]); }

    PlaneHuntConfiguration hunt;
};

TEST_F(DiscretePlaneHunt, InsideTheTableALevelTakesItsPoint) {
    EXPECT_EQ(hunt.GetScaledData(0), At(0)) << "level 0 counts as the first";
    EXPECT_EQ(hunt.GetScaledData(1), At(0));
    EXPECT_EQ(hunt.GetScaledData(3), At(2));
    EXPECT_EQ(hunt.GetScaledData(4), At(3));
}

TEST_F(DiscretePlaneHunt, PastTheTableALevelAlwaysPlaysTheSamePoint) {
    // Level 9 is index 8: a uniform pick seeded with 8.
    const size_t expected = static_cast<size_t>(kit::SeededRandom(8).Next(0, 4));
    // The expected index comes from the same generator, seed and range as the lookup, so the test
    // doesn't depend on a fixed number from the sequence.
    EXPECT_EQ(hunt.GetScaledData(9), At(expected));
    EXPECT_EQ(hunt.GetScaledData(9), At(expected)) << "the same on every call";

    // An empty pool must use up no draw; otherwise the uniform pick would be the second number of
    // the sequence, not the first.
    hunt.pool = std::vector<int32_t>{};
    EXPECT_EQ(hunt.GetScaledData(9), At(expected)) << "an empty pool is no pool";
}

TEST_F(DiscretePlaneHunt, APoolPicksThePointWhoseLevelItDraws) {
    hunt.pool = std::vector<int32_t>{2, 7};
    // The first point's turn draws 2, which isn't its Level 1; the second point's turn draws 2
    // again and matches.
    EXPECT_EQ(hunt.GetScaledData(12), At(1)) << "7 is passed over; every draw gives 2, the second point's level";
    EXPECT_EQ(hunt.GetScaledData(12), At(1)) << "the same on every call";
}

TEST_F(DiscretePlaneHunt, ALookupLeavesTheConfigurationsPoolAsItWas) {
    // Entries at or above the number of points name no point: they are
    // passed over, as if the pool held only the others.
    const std::vector<int32_t> shipped{3, 9, 100, 4};
    hunt.pool = shipped;
    const PlaneHuntScaledData withPool = hunt.GetScaledData(9);
    EXPECT_EQ(hunt.pool, shipped) << "the section is the configuration's, shared by every reader";
    // The longer pool filters down to this same single entry, so both lookups draw 3 at each turn
    // and stop at the third point.
    hunt.pool = std::vector<int32_t>{3};
    EXPECT_EQ(hunt.GetScaledData(9), withPool);

    // With four points none of these entries is below the count, so the filtered list is empty and
    // no number is drawn from it.
    hunt.pool = std::vector<int32_t>{4, 9, 100};
    const PlaneHuntScaledData unusable = hunt.GetScaledData(9);
    EXPECT_EQ(hunt.pool, (std::vector<int32_t>{4, 9, 100}));
    hunt.pool.reset();
    EXPECT_EQ(unusable, hunt.GetScaledData(9)) << "no usable entry picks as without a pool";
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::PlaneHuntConfiguration_test
