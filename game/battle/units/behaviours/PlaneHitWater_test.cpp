#include "game/battle/units/behaviours/PlaneHitWater.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/FeedbackJournal.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units::PlaneHitWater_test {
namespace {

using testing::PlaneRig;
using testing::RecordedDamageRequests;

// A shipped plane's model that ends in the water, flying its route at the
// given height.
struct WaterRig {
    engine::Engine engine;
    RecordedDamageRequests damage;
    PlaneRig rig{engine, [this](kit::DiContainer& mission) { mission.BindInstance<IUnitDamageRequests>(damage); }};
    PlaneGameUnit* plane = nullptr;

    explicit WaterRig(float height) {
        UnitModelData model = PlaneRig::Model(20.0f, 50);
        model.Plane.ShatterOnDeath = false;
        model.Plane.EndsInWater = true;
        plane = rig.MakePlane(model, {{0, height, 0}, {300, height, 0}, {300, height, 300}}, {0, height, 0});
        rig.Ticks(2);
        rig.StartLevel();
    }
    std::vector<engine::FeedbackJournal::Entry> Splashes() {
        std::vector<engine::FeedbackJournal::Entry> plays;
        for (const auto& entry : rig.engine.Service<engine::FeedbackJournal>().Entries()) {
            if (entry.kind == engine::FeedbackJournal::Kind::Play && entry.player == "HitWaterFeedback") {
                plays.push_back(entry);
            }
        }
        return plays;
    }
};

// A plane shot down falls into the water: one splash where it goes in, and
// no further blow, as it is dead already; then the watch is gone.
TEST(PlaneHitWater, ADeadPlaneSplashesWithoutABlow) {
    WaterRig water(30.0f);
    water.rig.Ticks(30);
    EXPECT_TRUE(water.Splashes().empty()) << "flying high";
    water.plane->ApplyOperation(Weapons::DamageOperationData(50));
    ASSERT_FALSE(water.plane->IsAlive());
    for (int i = 0; i < 600 && water.Splashes().empty(); ++i) {
        water.rig.Ticks(1);
    }
    const std::vector<engine::FeedbackJournal::Entry> splashes = water.Splashes();
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_EQ(splashes[0].position.y, 0.0f);
    EXPECT_EQ(splashes[0].intensity, 1.0f);
    EXPECT_LE(water.plane->transform()->position().y, 0.0f);
    EXPECT_TRUE(water.damage.seen.empty());
    water.rig.Ticks(60);
    EXPECT_EQ(water.Splashes().size(), 1u);
    EXPECT_EQ(water.plane->GetComponent<PlaneHitWater>(), nullptr);
}

// A plane that reaches the water alive splashes and is finished by a blow
// that takes all its health, dealt by nobody.
TEST(PlaneHitWater, ALivePlaneAtTheWaterIsFinished) {
    WaterRig water(-1.0f);
    ASSERT_EQ(water.Splashes().size(), 1u);
    ASSERT_EQ(water.damage.seen.size(), 1u);
    const testing::SeenDamageRequest& blow = water.damage.seen[0];
    EXPECT_EQ(blow.receiver, static_cast<Weapons::IHaveHealthPoints*>(water.plane));
    EXPECT_EQ(blow.strategy, &kit::TypeOf<Weapons::OneShotDamageStrategy>());
    EXPECT_EQ(blow.damage, 1u);
    EXPECT_FALSE(blow.op);
    water.rig.Ticks(30);
    EXPECT_EQ(water.damage.seen.size(), 1u);
}

} // namespace
} // namespace Game::Units::PlaneHitWater_test
