#include "game/battle/units/behaviours/PointOfImpact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/units/behaviours/ShipLurchRandom.h"
#include "game/battle/units/behaviours/testing/HitReactionRig.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Units::PointOfImpact_test {
namespace {

using testing::HitReactionRig;

// A hit on the right (+x) or the left of the hull, `along` from the middle.
struct Hit {
    float across;
    float along;
};

// Each hit heels the ship toward its struck side by a draw from the lurch's
// generator, the heels add up and never pass the range's maximum; a hit on
// the other side heels it back. The expected heels replay the generator:
// per hit the heel's draw, the pitch's draw when the hit is outside the
// middle third, then the heel change's time.
struct HeelCase {
    std::string name;
    bool stopped;
    std::vector<Hit> hits;
};

class Heel : public ::testing::TestWithParam<HeelCase> {};

TEST_P(Heel, AddsUpTowardTheStruckSideWithinItsBoundAndBack) {
    const HeelCase& c = GetParam();
    HitReactionRig rig;
    if (c.stopped) {
        rig.Kill();
    }
    kit::EngineRandom replay = rig.engine.Service<ShipLurchRandom>().Generator();
    const engine::Vector2 range = c.stopped ? engine::Vector2(20.0f, 90.0f) : engine::Vector2(5.0f, 15.0f);
    float expected = 0.0f;
    for (const Hit& hit : c.hits) {
        kit::Task<> lurch = rig.impact->CalculateLurch(rig.OnHull(hit.across, hit.along));
        rig.Ticks(1);
        ASSERT_TRUE(lurch.IsCompleted());
        const float drawn = replay.Range(range.x, range.y);
        expected = std::clamp(expected + (hit.across > 0.0f ? -drawn : drawn), -range.y, range.y);
        if (std::abs(hit.along) > 100.0f / 3.0f * 0.5f) {
            replay.Range(30.0f, 90.0f);
        }
        replay.Range(10.0f, 20.0f);
        EXPECT_FLOAT_EQ(rig.impact->SideLurch(), expected) << "after the hit at " << hit.across << ", " << hit.along;
        EXPECT_LE(std::abs(rig.impact->SideLurch()), range.y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hits, Heel,
    ::testing::Values(HeelCase{"OneOnTheRightLowersTheRight", false, {{9, 0}}},
                      HeelCase{"OneOnTheLeftLowersTheLeft", false, {{-9, 0}}},
                      HeelCase{"SameSideAddsUpToTheAliveMaximum", false, {{9, 0}, {9, 10}, {9, -10}}},
                      HeelCase{"TheOtherSideHeelsItBack", false, {{9, 0}, {9, 5}, {-9, 0}}},
                      HeelCase{"AStoppedShipHeelsWithTheLargerRange", true, {{9, 0}, {9, 40}, {9, -40}}},
                      HeelCase{"HitsFarForeAndAftDrawTheirPitchToo", false, {{9, 45}, {-9, -45}}}),
    [](const ::testing::TestParamInfo<HeelCase>& info) { return info.param.name; });

// The heel change turns the body to the heel in its own time (drawn after
// the heel) and hands every value to the unit's lurch, which the movement
// adds to its roll.
TEST(HeelChange, TurnsTheBodyToTheHeelAndTellsTheUnit) {
    HitReactionRig rig;
    kit::Task<> lurch = rig.impact->CalculateLurch(rig.OnHull(9, 0));
    rig.Ticks(1);
    const float heel = rig.impact->SideLurch();
    ASSERT_LT(heel, 0.0f);
    rig.Seconds(3.0f);
    EXPECT_LT(rig.Roll(), 0.0f);
    EXPECT_GT(rig.Roll(), heel);
    EXPECT_NEAR(rig.unit->Lurch, rig.Roll(), 1e-3f);
    rig.Seconds(20.0f);
    EXPECT_NEAR(rig.Roll(), heel, 1e-3f);
    EXPECT_FLOAT_EQ(rig.unit->Lurch, heel);
}

// The pitch a hit stores: none in the middle third of the hull's length
// (100 long: within 16.7 of the middle), the bow down for a hit toward the
// bow (positive), the stern down toward the stern; either side alike.
struct PitchCase {
    std::string name;
    Hit hit;
    int sign;
};

class Pitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(Pitch, IsStoredOnlyOutsideTheMiddleThirdTowardTheStruckEnd) {
    const PitchCase& c = GetParam();
    HitReactionRig rig;
    kit::Task<> lurch = rig.impact->CalculateLurch(rig.OnHull(c.hit.across, c.hit.along));
    rig.Ticks(1);
    const float pitch = rig.impact->SternStemLurch();
    if (c.sign == 0) {
        EXPECT_EQ(pitch, 0.0f);
    } else {
        EXPECT_GE(pitch * static_cast<float>(c.sign), 30.0f);
        EXPECT_LE(pitch * static_cast<float>(c.sign), 90.0f);
    }
    // Afloat it is never shown.
    rig.Seconds(25.0f);
    EXPECT_NEAR(rig.Pitch(), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, Pitch,
    ::testing::Values(PitchCase{"Amidships", {9, 0}, 0}, PitchCase{"JustInsideTheMiddleThirdForward", {9, 16}, 0},
                      PitchCase{"JustInsideTheMiddleThirdAft", {-9, -16}, 0}, PitchCase{"TowardTheBow", {9, 40}, 1},
                      PitchCase{"TowardTheBowOnTheLeft", {-9, 40}, 1}, PitchCase{"TowardTheStern", {9, -40}, -1}),
    [](const ::testing::TestParamInfo<PitchCase>& info) { return info.param.name; });

// Pitches add up to the range's maximum too.
TEST(Pitch, AddsUpToItsMaximum) {
    HitReactionRig rig;
    for (int i = 0; i < 4; ++i) {
        kit::Task<> lurch = rig.impact->CalculateLurch(rig.OnHull(9, 45));
        rig.Ticks(1);
    }
    EXPECT_FLOAT_EQ(rig.impact->SternStemLurch(), 90.0f);
}

// Destroyed without a torpedo hit, the ship still dives and darkens after
// its stop, level all the way; it is announced sunk after the sinking wait
// as before (the dive is far from deep enough by then).
TEST(Sinking, AShipWithoutHitsDivesLevelAndDarkens) {
    HitReactionRig rig;
    std::vector<int64_t> sunk;
    kit::Disposable listening = rig.bus->Subscribe<CoreSignals::UnitSunkSignal>(
        [&rig, &sunk] { sunk.push_back(rig.engine.GetTime().frameCount); });
    rig.Kill();
    const int64_t killed = rig.engine.GetTime().frameCount;
    rig.Ticks(1);
    EXPECT_TRUE(rig.impact->IsSinking());
    rig.Seconds(3.2f);
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_NEAR(static_cast<double>(sunk[0] - killed), 3.0 * 60.0, 2.0);
    rig.Seconds(8.0f);
    EXPECT_GT(rig.DepthColourShift(), 0.99f);
    EXPECT_LT(rig.root->transform()->position().y, -1.0f);
    EXPECT_NEAR(rig.Roll(), 0.0f, 1e-3f);
    EXPECT_NEAR(rig.Pitch(), 0.0f, 1e-3f);
    rig.Seconds(30.0f);
    EXPECT_LT(rig.root->transform()->position().y, -36.0f);
    EXPECT_NEAR(rig.Roll(), 0.0f, 1e-3f);
    EXPECT_NEAR(rig.Pitch(), 0.0f, 1e-3f);
    EXPECT_EQ(sunk.size(), 1u);
}

// The dive eases down to twice the larger of the hull's height and width
// (18 here) over its drawn time, then goes on 50 + 18 lower in 3 s.
TEST(Sinking, TheDiveEndsAtTwiceTheHullAndItsTailGoesFiftyPastIt) {
    HitReactionRig rig;
    PointOfImpact::Ranges ranges;
    ranges.DrowningTime = engine::Vector2(15.0f, 15.0f);
    rig.impact->SetRanges(ranges);
    rig.Kill();
    // The stop is seen in the next frame; the dive is made 0.1 s (6 frames)
    // later and moves from the frame after.
    rig.Ticks(7);
    rig.Seconds(7.5f);
    const float halfway = rig.root->transform()->position().y;
    EXPECT_NEAR(halfway, -36.0f * 0.125f, 0.05f) << "eased in: an eighth of the way at half time";
    rig.Seconds(7.5f);
    EXPECT_NEAR(rig.root->transform()->position().y, -36.0f, 0.05f);
    rig.Seconds(1.5f);
    EXPECT_NEAR(rig.root->transform()->position().y, -36.0f - 34.0f, 1.0f);
    rig.Seconds(2.0f);
    EXPECT_NEAR(rig.root->transform()->position().y, -36.0f - 68.0f, 0.01f);
}

// The stored pitch and heel show while the ship sinks, each spread evenly
// over its own time: with the heel taking 10 s and the pitch 25 s, after
// 10 s the heel is complete and the pitch at 10/25 of its way.
TEST(Sinking, PitchAndHeelEachTakeTheirOwnTime) {
    HitReactionRig rig;
    PointOfImpact::Ranges ranges;
    ranges.AliveSideLurchAngle = engine::Vector2(10.0f, 10.0f);
    ranges.SternStemLurchAngle = engine::Vector2(50.0f, 50.0f);
    ranges.SternStemLurchTime = engine::Vector2(25.0f, 25.0f);
    ranges.SideLurchTime = engine::Vector2(10.0f, 10.0f);
    rig.impact->SetRanges(ranges);
    kit::Task<> lurch = rig.impact->CalculateLurch(rig.OnHull(9, 45));
    rig.Seconds(12.0f);
    ASSERT_FLOAT_EQ(rig.impact->SideLurch(), -10.0f);
    ASSERT_FLOAT_EQ(rig.impact->SternStemLurch(), 50.0f);
    EXPECT_NEAR(rig.Roll(), -10.0f, 1e-2f);

    rig.Kill();
    rig.Ticks(1);
    rig.Seconds(0.1f + 10.0f + 1.0f / 60.0f);
    EXPECT_NEAR(rig.Roll(), -20.0f, 0.1f);
    EXPECT_NEAR(rig.Pitch(), 20.0f, 0.2f);
    rig.Seconds(15.0f + 2.0f / 60.0f);
    EXPECT_NEAR(rig.Roll(), -20.0f, 0.1f);
    EXPECT_NEAR(rig.Pitch(), 50.0f, 0.2f);
}

// A body tagged "Torpedo" that runs into the hull heels the ship a frame
// after the contact; anything else that strikes it does nothing.
TEST(TorpedoContact, HeelsTheShipAndNothingElseDoes) {
    for (const char* tag : {PointOfImpact::TorpedoTag, "Untagged"}) {
        SCOPED_TRACE(tag);
        HitReactionRig rig;
        rig.Torpedo(tag);
        rig.Seconds(1.0f);
        if (std::string(tag) == PointOfImpact::TorpedoTag) {
            EXPECT_LE(rig.impact->SideLurch(), -5.0f);
            EXPECT_GE(rig.impact->SideLurch(), -15.0f);
        } else {
            EXPECT_EQ(rig.impact->SideLurch(), 0.0f);
        }
    }
}

// The lurch draws from the engine's own generator, which starts from the
// session's seed: two runs of one seed heel their ships alike, another seed
// differently, and the engine's shared generator is never reseeded nor drawn
// from (its sequence goes on as if nothing had happened).
TEST(LurchDraws, OneSeedHeelsAlikeAndTheSharedGeneratorIsLeftAlone) {
    const kit::EngineRandom sharedBefore = kit::EngineRandom::Shared();
    const auto heels = [](uint32_t seed) {
        HitReactionRig rig(HitReactionRig::ShipModel(), seed);
        std::vector<float> seen;
        for (const Hit& hit : std::vector<Hit>{{9, 0}, {-9, 40}, {9, -40}}) {
            kit::Task<> lurch = rig.impact->CalculateLurch(rig.OnHull(hit.across, hit.along));
            rig.Ticks(1);
            seen.push_back(rig.impact->SideLurch());
            seen.push_back(rig.impact->SternStemLurch());
        }
        return seen;
    };
    const std::vector<float> first = heels(42);
    EXPECT_EQ(heels(42), first);
    EXPECT_NE(heels(43), first);

    kit::EngineRandom expected = sharedBefore;
    kit::EngineRandom& shared = kit::EngineRandom::Shared();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(shared.NextUInt(), expected.NextUInt());
    }
}

// The session's seed reaches the generator through the engine's settings,
// which the runner fills from --seed.
TEST(LurchDraws, StartFromTheSessionsSeed) {
    const auto firstDraw = [](uint32_t seed) {
        engine::Engine engine;
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.randomSeed = seed;
        application.Configure(settings);
        return engine.Service<ShipLurchRandom>().Generator().NextUInt();
    };
    kit::EngineRandom seven(ShipLurchRandom::SeedFor(7));
    EXPECT_EQ(firstDraw(7), seven.NextUInt());
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

} // namespace
} // namespace Game::Units::PointOfImpact_test
