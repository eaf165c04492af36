#include "game/battle/units/behaviours/CrewSpawnerView.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/behaviours/CrewView.h"
#include "game/battle/units/behaviours/testing/HitReactionRig.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Units::CrewSpawnerView_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using testing::HitReactionRig;

constexpr int CrewCount = 8;
const engine::Vector3 SpawnerAt(0.0f, 8.0f, -30.0f);
const engine::Vector3 Bounds(4.0f, 1.0f, 6.0f);

// A ship whose killing blow lights its fire, under which eight crew figures
// wait on the deck (height 8) to be thrown.
UnitModelData CrewShip(bool bleeding = false) {
    UnitModelData data = HitReactionRig::ShipModel();
    data.Crew.Count = CrewCount;
    data.Crew.Position = SpawnerAt;
    data.Crew.SpawnChance = 1.0f;
    data.Crew.SpawnBounds = Bounds;
    data.Crew.ExplosionForce = 400.0f;
    data.Crew.ExplosionSize = 10.0f;
    data.Crew.Bleeding = bleeding;
    return data;
}

// The configuration started with crew figures on or off.
struct CrewRig {
    ConfigTestbed bed;
    std::optional<HitReactionRig> ship;
    CrewSpawnerView* spawner = nullptr;

    explicit CrewRig(bool useCrewMembers, bool bleeding = false) {
        bed.SetVariable("UIAndVisualsConfiguration", "UseCrewMembers", useCrewMembers ? "true" : "false");
        EXPECT_TRUE(bed.Start());
        ship.emplace(CrewShip(bleeding));
        spawner = ship->root->GetComponentInChildren<CrewSpawnerView>(true);
    }
    std::vector<engine::Rigidbody*> Figures() const { return spawner->CrewObjects(); }
};

// With crew figures switched off in the configuration the spawner switches
// itself off when its explosion first shows it, and no figure ever shows.
TEST(CrewSpawner, WithCrewMembersOffShowsNoCrewAtAll) {
    CrewRig rig(false);
    rig.ship->Kill();
    rig.ship->Seconds(2.0f);
    EXPECT_FALSE(rig.spawner->gameObject()->activeSelf());
    for (engine::Rigidbody* figure : rig.Figures()) {
        EXPECT_FALSE(figure->gameObject()->activeInHierarchy());
    }
}

// On, and by its chance: the figures are placed at random in the spawner's
// box and detached from the ship, a fresh draw each shows about half of
// them, and half a second later the shown ones are blown away from the
// explosion and play their animation. The draws come from the shared
// generator in this order: the chance, three per figure for its place, one
// per figure for showing it.
TEST(CrewSpawner, ThrowsAboutHalfTheFiguresFromItsBox) {
    CrewRig rig(true);
    kit::EngineRandom::Shared().InitState(5);
    kit::EngineRandom replay = kit::EngineRandom::Shared();
    rig.ship->Kill();
    rig.ship->Ticks(1);

    replay.Value();
    std::vector<engine::Vector3> offsets;
    for (int i = 0; i < CrewCount; ++i) {
        const engine::Vector3 half = Bounds / 2.0f;
        const float x = replay.Range(-half.x, half.x);
        const float y = replay.Range(-half.y, half.y);
        const float z = replay.Range(-half.z, half.z);
        offsets.emplace_back(x, y, z);
    }
    std::vector<bool> shown;
    for (int i = 0; i < CrewCount; ++i) {
        shown.push_back(replay.Value() >= 0.5f);
    }

    const std::vector<engine::Rigidbody*> figures = rig.Figures();
    ASSERT_EQ(figures.size(), static_cast<size_t>(CrewCount));
    const engine::Vector3 spawner = rig.spawner->transform()->position();
    for (int i = 0; i < CrewCount; ++i) {
        SCOPED_TRACE(i);
        engine::Transform* figure = figures[static_cast<size_t>(i)]->transform();
        EXPECT_EQ(figure->parent(), nullptr);
        EXPECT_EQ(figure->gameObject()->activeSelf(), shown[static_cast<size_t>(i)]);
        const engine::Vector3 placed = figure->position() - spawner;
        EXPECT_NEAR(placed.x, offsets[static_cast<size_t>(i)].x, 0.05f);
        EXPECT_NEAR(placed.z, offsets[static_cast<size_t>(i)].z, 0.05f);
    }

    rig.ship->Seconds(0.6f);
    for (int i = 0; i < CrewCount; ++i) {
        SCOPED_TRACE(i);
        engine::Rigidbody* figure = figures[static_cast<size_t>(i)];
        if (!shown[static_cast<size_t>(i)]) {
            continue;
        }
        const engine::Vector3 away = figure->position() - spawner;
        const engine::Vector3 across(away.x, 0.0f, away.z);
        const engine::Vector3 moving(figure->velocity().x, 0.0f, figure->velocity().z);
        EXPECT_GT(glm::dot(moving, across), 0.0f) << "blown away from the explosion";
        EXPECT_TRUE(figure->GetComponent<engine::Animation>()->isPlaying());
    }
}

// A figure down at the water splashes there (its splash left behind, upright)
// and goes 4 s later, its splash with it; a bleeding crew trails blood.
TEST(CrewFigure, SplashesAtTheWaterAndGoesWithItsSplash) {
    for (const bool bleeding : {false, true}) {
        SCOPED_TRACE(bleeding ? "bleeding" : "not bleeding");
        CrewRig rig(true, bleeding);
        kit::EngineRandom::Shared().InitState(5);
        rig.ship->Kill();
        rig.ship->Ticks(1);
        CrewView* figure = nullptr;
        for (engine::Rigidbody* body : rig.Figures()) {
            if (body->gameObject()->activeSelf()) {
                figure = body->GetComponent<CrewView>();
                break;
            }
        }
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->transform()->Find("BloodTrails")->gameObject()->activeSelf(), bleeding);
        const engine::Ref<engine::GameObject> splash(figure->WaterCollisionParticle());
        const engine::Ref<CrewView> alive(figure);
        for (int i = 0; i < 600 && !figure->HasSplashed(); ++i) {
            rig.ship->Ticks(1);
        }
        ASSERT_TRUE(figure->HasSplashed());
        EXPECT_TRUE(splash->activeSelf());
        EXPECT_EQ(splash->transform()->parent(), nullptr);
        EXPECT_LE(splash->transform()->position().y, 0.0f);
        rig.ship->Seconds(3.9f);
        EXPECT_TRUE(alive);
        rig.ship->Seconds(0.2f);
        EXPECT_FALSE(alive);
        EXPECT_FALSE(splash);
    }
}

} // namespace
} // namespace Game::Units::CrewSpawnerView_test
