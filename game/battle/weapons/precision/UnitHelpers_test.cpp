/*
 * Checks the measured boxes against corners worked out by hand, and the caching through the order
 * in which units are asked. Each test starts its own Engine, whose caches begin without boxes, so
 * no test sees another's. The helpers build a unit away from the origin and hang parts below it;
 * colliders are then handed over with SetColliders, while meshes are found through the unit's
 * scene object. Tests of the measuring alone call the Calculate functions, and those of the
 * caching call the Return functions.
 */
#include "game/battle/weapons/precision/UnitHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/testing/ExpectVector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/CoreGameUnit.h"

namespace Game::Weapons::UnitHelpers_test {
namespace {

using engine::Vector3;
using engine::testing::ExpectNear;
using Box = UnitHelpers::LocalBoundData;

// A unit's root with its unit component (switched off: there is no battle
// world), placed and turned so that a box in world space would differ from
// the box in the unit's own space.
Units::CoreGameUnit* MakeUnit(UnitType type) {
    engine::GameObject* root = engine::GameObject::Create(std::string("Unit"));
    root->transform()->SetPosition(Vector3(100.0f, 0.0f, 50.0f));
    root->transform()->SetRotation(engine::Rotations::Euler(0.0f, 90.0f, 0.0f));
    auto* unit = root->AddComponent<Units::CoreGameUnit>();
    unit->SetEnabled(false);
    unit->SetAuthoredValues(type, Units::UnitBehaviour::Enemy, Units::UnitNavigationSpace::Naval, false);
    return unit;
}

// A part of the unit at `offset`, scaled by `scale`.
engine::GameObject* Part(Units::CoreGameUnit& unit, Vector3 offset, Vector3 scale = Vector3(1.0f)) {
    engine::GameObject* part = engine::GameObject::Create("Part", unit.Transform());
    part->transform()->SetLocalPosition(offset);
    part->transform()->SetLocalScale(scale);
    return part;
}

engine::BoxCollider* AddBox(Units::CoreGameUnit& unit, Vector3 size, Vector3 offset = Vector3(0.0f)) {
    // The box goes on a child part, not on the root. The caller still has to pass it to
    // SetColliders, since measuring reads the unit's collider list.
    auto* box = Part(unit, offset)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

// A box stores its centre and size and, beside them, a Bounds built from the same values; both
// forms are compared, so they cannot drift apart unnoticed.
void ExpectBox(const Box& box, Vector3 min, Vector3 max, const std::string& name) {
    SCOPED_TRACE(name);
    ExpectNear(box.LocalCenter - box.Size / 2.0f, min);
    ExpectNear(box.LocalCenter + box.Size / 2.0f, max);
    ExpectNear(box.Bounds.min(), min);
    ExpectNear(box.Bounds.max(), max);
}

TEST(UnitHelpers, EachColliderKindGivesItsCornersInTheUnitsOwnSpace) {
    engine::Engine engine;
    struct Case {
        const char* name;
        std::function<engine::Collider*(engine::GameObject&)> add;
        Vector3 min;
        Vector3 max;
    };
    // Every part sits at (0, 1, 2) and is scaled by 2.
    const Case cases[] = {
        {"box",
         [](engine::GameObject& part) {
             // Own corners (0, -2, -3) and (2, 2, 3), doubled to (0, -4, -6) and (4, 4, 6), then
             // moved by (0, 1, 2).
             auto* box = part.AddComponent<engine::BoxCollider>();
             box->SetCenter(Vector3(1.0f, 0.0f, 0.0f));
             box->SetSize(Vector3(2.0f, 4.0f, 6.0f));
             return box;
         },
         {0.0f, -3.0f, -4.0f},
         {4.0f, 5.0f, 8.0f}},
        {"sphere",
         [](engine::GameObject& part) {
             // Radius 1 doubles to 2 on each axis around the part's place (0, 1, 2).
             auto* sphere = part.AddComponent<engine::SphereCollider>();
             sphere->SetRadius(1.0f);
             return sphere;
         },
         {-2.0f, -1.0f, 0.0f},
         {2.0f, 3.0f, 4.0f}},
        {"capsule along z",
         [](engine::GameObject& part) {
             // The half size (0.5, 0.5, 2) doubles to (1, 1, 4), so z runs from 2 - 4 to 2 + 4.
             auto* capsule = part.AddComponent<engine::CapsuleCollider>();
             capsule->SetRadius(0.5f);
             capsule->SetHeight(4.0f);
             capsule->SetDirection(2);
             return capsule;
         },
         {-1.0f, 0.0f, -2.0f},
         {1.0f, 2.0f, 6.0f}},
        {"capsule along x",
         [](engine::GameObject& part) {
             // The same capsule with the long half on x: (2, 0.5, 0.5) doubles to (4, 1, 1).
             auto* capsule = part.AddComponent<engine::CapsuleCollider>();
             capsule->SetRadius(0.5f);
             capsule->SetHeight(4.0f);
             capsule->SetDirection(0);
             return capsule;
         },
         {-4.0f, 0.0f, 1.0f},
         {4.0f, 2.0f, 3.0f}},
        {"mesh collider: its mesh's box",
         [](engine::GameObject& part) {
             // The mesh's box is off centre, from (-1, -1, 0) to (1, 1, 2), so the expected z of 2
             // to 6 also shows that the centre of its bounds is kept.
             auto* mesh = part.AddComponent<engine::MeshCollider>();
             mesh->SetSharedMesh(
                 engine::Mesh::Create("Hull", engine::Bounds(Vector3(0.0f, 0.0f, 1.0f), Vector3(2.0f))));
             return mesh;
         },
         {-2.0f, -1.0f, 2.0f},
         {2.0f, 3.0f, 6.0f}},
    };
    // Every case uses a Tanker, which works only because CalculateColliderBoundData bypasses the
    // cache; through ReturnUnitColliderBoundData each case would get the first one's box.
    for (const Case& c : cases) {
        Units::CoreGameUnit* unit = MakeUnit(UnitType::Tanker);
        engine::Collider* collider = c.add(*Part(*unit, Vector3(0.0f, 1.0f, 2.0f), Vector3(2.0f)));
        unit->SetColliders({collider});
        ExpectBox(UnitHelpers::CalculateColliderBoundData(*unit, false), c.min, c.max, c.name);
    }
}

TEST(UnitHelpers, TriggersCountOnlyWhenAskedFor) {
    engine::Engine engine;
    Units::CoreGameUnit* unit = MakeUnit(UnitType::Destroyer);
    engine::BoxCollider* hull = AddBox(*unit, Vector3(4.0f, 2.0f, 20.0f));
    auto* sensor = Part(*unit, Vector3(0.0f))->AddComponent<engine::SphereCollider>();
    // Larger than the hull on every axis, so once it counts it alone decides the box.
    sensor->SetRadius(30.0f);
    sensor->SetIsTrigger(true);
    unit->SetColliders({hull, sensor});

    ExpectBox(UnitHelpers::CalculateColliderBoundData(*unit, false), {-2.0f, -1.0f, -10.0f}, {2.0f, 1.0f, 10.0f},
              "without triggers");
    ExpectBox(UnitHelpers::CalculateColliderBoundData(*unit, true), Vector3(-30.0f), Vector3(30.0f),
              "with triggers");
    ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*unit), {-2.0f, -1.0f, -10.0f}, {2.0f, 1.0f, 10.0f},
              "a unit's box leaves its triggers out");
}

TEST(UnitHelpers, UnitsOfOneTypeShareTheFirstBoxInEachEngine) {
    engine::Engine engine;
    Units::CoreGameUnit* first = MakeUnit(UnitType::Tanker);
    first->SetColliders({AddBox(*first, Vector3(10.0f))});
    Units::CoreGameUnit* second = MakeUnit(UnitType::Tanker);
    second->SetColliders({AddBox(*second, Vector3(20.0f))});
    Units::CoreGameUnit* other = MakeUnit(UnitType::Destroyer);
    other->SetColliders({AddBox(*other, Vector3(6.0f))});

    // The unit asked first fills the cache, not the one created first, so this call has to come
    // before the one for the second tanker.
    ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*first), Vector3(-5.0f), Vector3(5.0f), "the first tanker");
    ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*second), Vector3(-5.0f), Vector3(5.0f),
              "the second tanker takes the first one's box");
    ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*other), Vector3(-3.0f), Vector3(3.0f), "another type");
    ASSERT_NE(UnitHelpers::CurrentCache(), nullptr);
    // Three units were asked but only two types, so there are two entries.
    EXPECT_EQ(UnitHelpers::CurrentCache()->UnitColliderBoundDataDictionary.Count(), 2u);
    {
        // Another engine keeps boxes of its own.
        engine::Engine another;
        // While this engine is the current one its cache has no tanker yet, so the second unit is
        // measured by its own collider of size 20.
        ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*second), Vector3(-10.0f), Vector3(10.0f),
                  "measured again in another engine");
    }
    ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*second), Vector3(-5.0f), Vector3(5.0f),
              "the first engine's box again");
}

TEST(UnitHelpers, AUnitWithNothingToMeasureLeavesItsTypeToTheNextUnit) {
    engine::Engine engine;
    // No SetColliders call here: the unit has no collider to measure.
    Units::CoreGameUnit* bare = MakeUnit(UnitType::Bulker);
    const Box nothing = UnitHelpers::ReturnUnitColliderBoundData(*bare);
    EXPECT_TRUE(UnitHelpers::IsEmpty(nothing));
    Units::CoreGameUnit* built = MakeUnit(UnitType::Bulker);
    built->SetColliders({AddBox(*built, Vector3(8.0f))});
    const Box measured = UnitHelpers::ReturnUnitColliderBoundData(*built);
    EXPECT_FALSE(UnitHelpers::IsEmpty(measured));
    ExpectBox(measured, Vector3(-4.0f), Vector3(4.0f), "the built bulker");
    // The bare unit still has no colliders; its box can only come from the entry the built one
    // left.
    ExpectBox(UnitHelpers::ReturnUnitColliderBoundData(*bare), Vector3(-4.0f), Vector3(4.0f),
              "cached from the built one");
    // Emptiness is judged by a size that is not finite, so a size of zero still counts as
    // measured.
    EXPECT_FALSE(UnitHelpers::IsEmpty(Box(Vector3(0.0f), Vector3(0.0f)))) << "a point is a box";
}

TEST(UnitHelpers, TheMeshBoxTakesTheVisibleMeshesAndKeepsItsFirstAnswer) {
    engine::Engine engine;
    Units::CoreGameUnit* unit = MakeUnit(UnitType::Cruiser);
    // Makes a part that passes every visibility test; the hidden ones below are built by taking
    // one condition away.
    const auto mesh = [&](Vector3 offset, Vector3 scale) {
        engine::GameObject* part = Part(*unit, offset, scale);
        part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Cube());
        part->AddComponent<engine::MeshRenderer>();
        return part;
    };
    // The cube has a side of 1, so this scale gives (-2, -1, -5) to (2, 1, 5).
    mesh(Vector3(0.0f), Vector3(4.0f, 2.0f, 10.0f));
    // Turned half round: its minimum corner lands on the maximum side, and
    // both corners count for both ends.
    engine::GameObject* stern = mesh(Vector3(0.0f, 0.0f, 8.0f), Vector3(2.0f));
    stern->transform()->SetLocalRotation(engine::Rotations::Euler(0.0f, 180.0f, 0.0f));
    // None of these is seen.
    mesh(Vector3(0.0f), Vector3(100.0f))->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    // The hidden cubes are scaled by 100, so one counted by mistake would push the box out to 50
    // on each side.
    mesh(Vector3(0.0f), Vector3(100.0f))->SetActive(false);
    Part(*unit, Vector3(0.0f), Vector3(100.0f))->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::Mesh::Cube());
    engine::GameObject* empty = Part(*unit, Vector3(0.0f), Vector3(100.0f));
    // A filter without a mesh: it has to be skipped before its bounds are read.
    empty->AddComponent<engine::MeshFilter>();
    empty->AddComponent<engine::MeshRenderer>();

    // The least z of -5 comes from the first mesh and the greatest of 9 from the stern, which
    // spans 7 to 9.
    const Vector3 min(-2.0f, -1.0f, -5.0f);
    const Vector3 max(2.0f, 1.0f, 9.0f);
    ExpectBox(UnitHelpers::ReturnUnitMeshBoundData(*unit), min, max, "the visible meshes");

    // Added after the box was cached. It spans y from 4.5 to 5.5, so only the upper y of a fresh
    // measurement changes, from 1 to 5.5.
    mesh(Vector3(0.0f, 5.0f, 0.0f), Vector3(1.0f));
    ExpectBox(UnitHelpers::ReturnUnitMeshBoundData(*unit, true), min, {2.0f, 5.5f, 9.0f}, "worked out again");
    // Asked without forcing after the forced call, to show that the new box was returned but did
    // not replace the stored one.
    ExpectBox(UnitHelpers::ReturnUnitMeshBoundData(*unit), min, max, "the cache keeps its first box");
}

} // namespace
} // namespace Game::Weapons::UnitHelpers_test
