#include "game/battle/units/behaviours/ParatrooperController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/units/behaviours/testing/ParatrooperRig.h"

namespace Game::Units::ParatrooperController_test {
namespace {

using testing::ParatrooperRig;

struct SweepCase {
    std::string name;
    ParatrooperReleaseParams params;
    // Seconds after the reveal, within the first 25.
    std::vector<float> drops;
};

// Sweeps begin every DeploymentInterval seconds from the start of the one
// before, the first at once, each dropping TroopCountPerSweep paratroopers
// DropInterval apart; a sweep that takes longer than the interval overlaps
// the next.
class Sweeps : public ::testing::TestWithParam<SweepCase> {};

TEST_P(Sweeps, DropOnTheirScheduleFromTheReveal) {
    const SweepCase& c = GetParam();
    ParatrooperRig rig;
    rig.Carrier({0.0f, 120.0f, 300.0f}, c.params);
    rig.Seconds(2.0f);
    EXPECT_TRUE(rig.dropped.empty());
    const float revealed = rig.Now();
    rig.Reveal();
    rig.Seconds(25.0f);
    ASSERT_EQ(rig.dropped.size(), c.drops.size());
    for (size_t i = 0; i < c.drops.size(); ++i) {
        EXPECT_NEAR(rig.dropped[i] - revealed, c.drops[i], 2.5f * ParatrooperRig::Dt) << "drop " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, Sweeps,
    ::testing::Values(SweepCase{"ThreeASecondApartEveryTen", {3, 1.0f, 10.0f}, {0, 1, 2, 10, 11, 12, 20, 21, 22}},
                      SweepCase{"ALongSweepOverlapsTheNext", {3, 6.0f, 10.0f}, {0, 6, 10, 12, 16, 20, 22}},
                      SweepCase{"OneAtATime", {1, 1.0f, 8.0f}, {0, 8, 16, 24}}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// Without the delayed start, the first reveal or the player's first shot,
// whichever comes first, begins the deployment, not the level's start; the
// reveals and shots after it change nothing.
TEST(Deployment, BeginsAtTheFirstRevealOrShotOnly) {
    for (const bool shotFirst : {false, true}) {
        SCOPED_TRACE(shotFirst ? "a shot first" : "a reveal first");
        ParatrooperRig rig;
        rig.Carrier({0.0f, 120.0f, 300.0f}, {2, 1.0f, 10.0f});
        rig.Start();
        rig.Seconds(3.0f);
        EXPECT_TRUE(rig.dropped.empty()) << "the level's start is no reveal";
        const float begun = rig.Now();
        if (shotFirst) {
            rig.Shot();
        } else {
            rig.Reveal();
        }
        rig.Seconds(4.0f);
        rig.Reveal();
        rig.Shot();
        rig.Seconds(4.0f);
        rig.Shot();
        rig.Seconds(4.5f);
        ASSERT_EQ(rig.dropped.size(), 4u);
        EXPECT_NEAR(rig.dropped[0] - begun, 0.0f, 2.5f * ParatrooperRig::Dt);
        EXPECT_NEAR(rig.dropped[2] - begun, 10.0f, 2.5f * ParatrooperRig::Dt);
    }
}

// With the delayed start the deployment begins its delay after the level
// starts; reveals and shots do not begin it.
TEST(Deployment, WithTheDelayedStartBeginsAfterTheLevelsStart) {
    ParatrooperRig rig;
    rig.Carrier({0.0f, 120.0f, 300.0f}, {1, 1.0f, 30.0f}, true, 4.0f);
    rig.Reveal();
    rig.Shot();
    rig.Seconds(6.0f);
    EXPECT_TRUE(rig.dropped.empty());
    const float started = rig.Now();
    rig.Start();
    rig.Seconds(3.5f);
    EXPECT_TRUE(rig.dropped.empty());
    rig.Seconds(1.0f);
    ASSERT_EQ(rig.dropped.size(), 1u);
    EXPECT_NEAR(rig.dropped[0] - started, 4.0f, 2.5f * ParatrooperRig::Dt);
}

// A dropped paratrooper starts where its carrier is and falls.
TEST(Deployment, DropsFromTheCarriersPlace) {
    ParatrooperRig rig;
    rig.Carrier({40.0f, 120.0f, 300.0f}, {1, 1.0f, 30.0f});
    rig.Reveal();
    rig.Ticks(2);
    const std::vector<ParatrooperView*> troopers = rig.UnitsWith<ParatrooperView>();
    ASSERT_EQ(troopers.size(), 1u);
    EXPECT_TRUE(troopers[0]->IsFalling());
    EXPECT_NEAR(troopers[0]->transform()->position().x, 40.0f, 0.5f);
    EXPECT_LT(troopers[0]->transform()->position().y, 120.0f);
    EXPECT_GT(troopers[0]->transform()->position().y, 119.0f);
}

} // namespace
} // namespace Game::Units::ParatrooperController_test
