/*
 * Steps a ShipRig's world by hand and compares the height the submarine gives its ship with values
 * worked out from the default speed and waits. Times are read from the engine's clock relative to
 * a start reading, so the checks hold whatever that clock shows at first. Besides the full cycle,
 * two tests cover how the component ends: its ship is destroyed, or it finds none. Both follow it
 * through a Ref, which reads as false once the component is gone.
 */
#include "game/battle/units/kinds/SubmarineUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/testing/ShipRig.h"
#include "kit/core/Log.h"

namespace Game::Units::SubmarineUnit_test {
namespace {

using testing::ShipRig;
using testing::ShipSpec;

// With the defaults: down from 0 to -13 at 3 a second (13/3 s), 3 s below,
// up again in 13/3 s, 7 s at the surface, and again; SubMerged tells each
// crossing of the water line once.
TEST(SubmarineCycle, DivesWaitsRisesAndWaitsWithTheDefaults) {
    ShipRig rig;
    ShipGameUnit* ship = rig.MakeShip(ShipSpec{});
    auto* submarine = ship->gameObject()->AddComponent<SubmarineUnit>();
    std::vector<std::pair<double, bool>> crossings;
    // Subscribed before the first step, because the dive starts there and its crossing would
    // otherwise be missed.
    submarine->SubMerged() += [&](const bool& under) { crossings.emplace_back(rig.engine.GetTime().time, under); };

    struct Sample {
        double at;
        float y;
    };
    // At 9.0 s the ship has been rising since 7.33 s: 1.67 s at 3 a second lifts it 5, from -13 to
    // -8. The second dive starts at 18.67 s, so 19.7 s gives about -3.1, within the 0.2 allowed.
    // The times must ascend, as the clock only runs forward.
    const Sample samples[] = {
        {2.0, -6.0f},  {4.0, -12.0f}, {5.0, -13.0f}, {7.3, -13.0f}, {9.0, -8.0f},
        {11.0, -2.0f}, {12.0, 0.0f},  {18.5, 0.0f},  {19.7, -3.0f},
    };
    const double start = rig.engine.GetTime().time;
    for (const Sample& sample : samples) {
        // The small margin keeps rounding in the summed step times from costing one step too many.
        while (rig.engine.GetTime().time - start < sample.at - 1e-6) {
            rig.Ticks(1);
        }
        EXPECT_NEAR(ship->transform()->position().y, sample.y, 0.2f) << "at " << sample.at << " s";
    }
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_TRUE(crossings[0].second);
    EXPECT_NEAR(crossings[0].first - start, 0.0, 0.05) << "on its first step below the line";
    EXPECT_FALSE(crossings[1].second);
    EXPECT_NEAR(crossings[1].first - start, 13.0 / 3.0 + 3.0 + 13.0 / 3.0, 0.05) << "on reaching 0 again";
    EXPECT_TRUE(crossings[2].second);
    EXPECT_NEAR(crossings[2].first - crossings[1].first, 7.0, 0.05);
    EXPECT_TRUE(submarine->IsSubmerged());
}

TEST(SubmarineCycle, ADestroyedShipStaysWhereItIsAndTheComponentGoes) {
    ShipRig rig;
    ShipGameUnit* ship = rig.MakeShip(ShipSpec{});
    engine::Ref<SubmarineUnit> submarine(ship->gameObject()->AddComponent<SubmarineUnit>());
    rig.Seconds(2.0f);
    ship->IsDamaged = true;
    rig.Ticks(2);
    const float y = ship->transform()->position().y;
    // Two seconds of diving at 3 a second; the later check then compares with the height actually
    // reached, not with -6.
    EXPECT_NEAR(y, -6.0f, 0.2f);
    EXPECT_FALSE(submarine);
    rig.Seconds(3.0f);
    EXPECT_FLOAT_EQ(ship->transform()->position().y, y);
}

TEST(SubmarineCycle, WithoutANavalUnitItWarnsAndRemovesItself) {
    ShipRig rig;
    kit::LogCapture log;
    engine::GameObject* object = engine::GameObject::Create("Buoy");
    engine::Ref<SubmarineUnit> submarine(object->AddComponent<SubmarineUnit>());
    rig.Seconds(1.0f);
    EXPECT_FALSE(submarine);
    EXPECT_FLOAT_EQ(object->transform()->position().y, 0.0f);
    int warnings = 0;
    for (const auto& entry : log.Entries()) {
        warnings += entry.level == kit::LogLevel::Warning && entry.message == SubmarineUnit::NoShipWarning ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Game::Units::SubmarineUnit_test
