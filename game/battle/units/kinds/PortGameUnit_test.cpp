/*
 * Checks a port's starting health under the big-health switch, and its look, collider and blocker
 * once it is demolished. Both tests load a level with a single port through SpecialUnitsRig. The
 * first copies that port so that a fresh Start reads the chosen values; the second damages the
 * loaded port itself and follows its child objects by name.
 */
#include "game/battle/units/kinds/PortGameUnit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/testing/SpecialUnitsRig.h"
#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::Units::PortGameUnit_test {
namespace {

using testing::LevelOf;
using testing::SpecialUnitsRig;
using testing::UnitAt;

// A port's health, set on its first frame: the large value where the
// levels configuration asks for it (and before the configuration exists,
// as the section's own value does), else its own, and 3000 for none.
TEST(PortHealth, FollowsTheBigHealthSwitchAndFallsBackTo3000) {
    struct Case {
        const char* what;
        std::optional<bool> bigHp; // none: no configuration yet
        int totalHP;
        int bigTotalHP;
        int expected;
    };
    const Case cases[] = {
        {"no health, big health off", false, 0, 4500, 3000},
        {"big health on", true, 0, 4500, 4500},
        {"own health, big health off", false, 800, 4500, 800},
        {"big health of none, on", true, 800, 0, 3000},
        {"before the configuration", std::nullopt, 800, 4500, 4500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case and declared before the rig, so the rig is destroyed first. It
        // stays empty in the last case, which tests the section's own value.
        std::optional<Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed> bed;
        if (c.bigHp) {
            bed.emplace();
            bed->SetVariable("LevelsConfiguration", "UseLevelsConfigsWithBigHp", *c.bigHp ? "true" : "false");
            ASSERT_TRUE(bed->Start());
        }
        SpecialUnitsRig rig;
        rig.Load(LevelOf({UnitAt(UnitType::PortA, {0, 0, 200})}));
        // The model's values, as another model would author them.
        PortGameUnit& port = *rig.UnitsWith<PortGameUnit>().at(0);
        port.SetHealth(c.totalHP, c.bigTotalHP);
        // The copy takes the values just set and runs its own Start on the next tick, whatever the
        // loaded port has already settled for itself.
        auto* copy = engine::Object::Instantiate(port.gameObject())->GetComponent<PortGameUnit>();
        rig.Ticks(1);
        EXPECT_EQ(copy->BaseHealthPoints(), c.expected);
        EXPECT_EQ(copy->CurrentHealthPoints(), c.expected);
    }
}

TEST(PortDestroyed, ShowsItsRuinsLosesItsColliderAndKeepsItsBlocker) {
    SpecialUnitsRig rig;
    rig.Load(LevelOf({UnitAt(UnitType::PortA, {0, 0, 200})}));
    PortGameUnit& port = *rig.UnitsWith<PortGameUnit>().at(0);
    engine::GameObject* healthy = port.transform()->Find("HealthyView")->gameObject();
    engine::GameObject* ruins = port.transform()->Find("DestroyedView")->gameObject();
    engine::GameObject* collider = port.transform()->Find("Collider")->gameObject();
    EXPECT_TRUE(healthy->activeSelf());
    EXPECT_FALSE(ruins->activeSelf());
    const int full = port.CurrentHealthPoints();
    // The first hit takes 400, so the port needs more than that for the check on a partial hit to
    // mean anything.
    ASSERT_GT(full, 400);

    port.ApplyOperation(Weapons::DamageOperationData(400));
    EXPECT_FALSE(port.IsDemolished());
    EXPECT_TRUE(healthy->activeSelf()) << "a hit short of the end shows nothing";
    // Deals the full health again although 400 is already gone, so the blow overshoots: of 3000,
    // 2600 would be left when 3000 arrive.
    port.ApplyOperation(Weapons::DamageOperationData(static_cast<uint32_t>(full)));
    EXPECT_TRUE(port.IsDemolished());
    EXPECT_FALSE(healthy->activeSelf());
    EXPECT_TRUE(ruins->activeSelf());
    EXPECT_FALSE(collider->activeSelf());
    EXPECT_TRUE(port.gameObject()->activeSelf());
    // The blocker is the port's entry in the quad tree, which is separate from the physics
    // collider switched off above and has to outlast it.
    const GameBootstrap::UnitQuadTree* tree = rig.rig.bootstrap->QuadTree();
    EXPECT_TRUE(tree->StoredObjects().Contains(&port.GetTreeUnit())) << "ships still sail around the ruins";
}

} // namespace
} // namespace Game::Units::PortGameUnit_test
