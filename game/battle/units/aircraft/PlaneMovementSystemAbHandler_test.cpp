/*
 * Spawns planes through the real unit factory on a configuration test engine, runs frames and
 * looks at which mover components are left on them. The cases cover a level record asking for one
 * plane, a plane that has to wait for the configuration, an answer that outlives a later
 * configuration change, and a handler without a plane. A rig must build or start its bed before
 * the mission, because the planes are created on that engine.
 */
#include "game/battle/units/aircraft/PlaneMovementSystemAbHandler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/kinds/testing/PlaneRig.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::Units::PlaneMovementSystemAbHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::PlaneRig;

// Both is the state before the handler has decided, since a spawned plane carries the two movers
// until one is destroyed.
enum class Mover { Bezier, Newer, Both };

Mover MoverOf(const PlaneGameUnit& plane) {
    const bool bezier = plane.gameObject()->GetComponent<BezierMover>() != nullptr;
    const bool newer = plane.gameObject()->GetComponent<PlaneMovementHandler>() != nullptr;
    return bezier && newer ? Mover::Both : (bezier ? Mover::Bezier : Mover::Newer);
}

// A mission on the configuration's engine, its planes spawned from one
// plane template through the unit factory, each with its level record.
struct AbRig {
    // Declared first so that it is destroyed last: the plane rig below was made on this bed's
    // engine.
    ConfigTestbed bed;
    std::unique_ptr<PlaneRig> planes;
    engine::GameObject* model = nullptr;
    UnitsFactory factory;

    explicit AbRig(bool abVariable) {
        bed.SetVariable("CoreGameConfiguration", "UseNewPlaneMovementSystem", abVariable ? "true" : "false");
    }
    void Mission() {
        planes = std::make_unique<PlaneRig>(bed.Engine());
        model = PlaneRig::Template(PlaneRig::Model());
    }
    // Null when the factory gives something other than a plane; a caller has to check before using
    // it.
    PlaneGameUnit* Spawn(bool levelRecordAsks) {
        LevelUnitConfig record;
        record.Type = ::Game::UnitType::Plane1;
        record.MovePoints = {{0, 100, 0}, {300, 100, 0}, {300, 100, 300}};
        record.UseNewPlaneMovementSystem = levelRecordAsks;
        return dynamic_cast<PlaneGameUnit*>(factory.Create(model, record, 1.0f));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            bed.Tick();
        }
    }
};

// Three planes share one template, so a choice that leaked from the asking plane into the template
// or the service would show on the other two.
TEST(PlaneMovementSystemAbHandler, TheLevelRecordChoosesTheNewerMovementForItsPlaneAlone) {
    AbRig rig(false);
    ASSERT_TRUE(rig.bed.Start());
    rig.Mission();
    PlaneGameUnit* asked = rig.Spawn(true);
    PlaneGameUnit* other = rig.Spawn(false);
    PlaneGameUnit* third = rig.Spawn(false);
    ASSERT_TRUE(asked && other && third);
    EXPECT_TRUE(asked->UseNewMovementSystem) << "set by the factory before the plane's first frame";
    EXPECT_EQ(MoverOf(*asked), Mover::Both) << "until its first frame";
    rig.Frames(2);
    EXPECT_EQ(MoverOf(*asked), Mover::Newer);
    EXPECT_EQ(MoverOf(*other), Mover::Bezier);
    EXPECT_EQ(MoverOf(*third), Mover::Bezier);
}

TEST(PlaneMovementSystemAbHandler, TheAbVariableIsReadOnceByTheEnginesFirstPlaneAfterTheConfigurationStarted) {
    {
        AbRig rig(true);
        // Building without running the start to its end leaves InitFinished false, which puts the
        // first plane on the waiting path instead of the immediate one.
        rig.bed.Build();
        rig.Mission();
        PlaneGameUnit* early = rig.Spawn(false);
        rig.Frames(1);
        ASSERT_FALSE(rig.bed.Config().InitFinished());
        EXPECT_EQ(MoverOf(*early), Mover::Both) << "waiting for the configuration";
        // The limit of 600 frames turns a configuration that never finishes into a failed
        // assertion below rather than an endless loop.
        for (int frame = 0; frame < 600 && !rig.bed.Config().InitFinished(); ++frame) {
            rig.Frames(1);
        }
        ASSERT_TRUE(rig.bed.Config().InitFinished());
        rig.Frames(2);
        EXPECT_EQ(MoverOf(*early), Mover::Newer);

        // Changed afterwards, the answer this engine took stays.
        rig.bed.Config().Get<CoreGameConfiguration>().UseNewPlaneMovementSystem = false;
        // This plane finds the answer already taken and decides directly in Start. The
        // configuration now says false and its record does not ask, so ending on the newer
        // movement shows that the stored answer was used.
        PlaneGameUnit* later = rig.Spawn(false);
        rig.Frames(2);
        EXPECT_EQ(MoverOf(*later), Mover::Newer);
    }
    // Another engine reads its own.
    AbRig next(false);
    ASSERT_TRUE(next.bed.Start());
    next.Mission();
    PlaneGameUnit* plane = next.Spawn(false);
    next.Frames(2);
    EXPECT_EQ(MoverOf(*plane), Mover::Bezier);
}

TEST(PlaneMovementSystemAbHandler, WithoutAPlaneItRemovesItself) {
    AbRig rig(false);
    ASSERT_TRUE(rig.bed.Start());
    rig.Mission();
    engine::GameObject* object = engine::GameObject::Create("NoPlane");
    object->AddComponent<PlaneMovementSystemAbHandler>();
    rig.Frames(2);
    // The object itself is still there to be asked: the handler destroys its own component, not
    // the game object it sits on.
    EXPECT_EQ(object->GetComponent<PlaneMovementSystemAbHandler>(), nullptr);
}

} // namespace
} // namespace Game::Units::PlaneMovementSystemAbHandler_test
