#include <gtest/gtest.h>

#include "engine/constraints/AimConstraint.h"
#include "engine/constraints/LookAtConstraint.h"
#include "engine/constraints/PositionConstraint.h"
#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::Constraint_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Moves its object along x every frame, in Update: a constraint that follows
// it must see the new place in the same frame.
class Drifter : public MonoBehaviour {
protected:
    void Update() override { transform()->Translate({1, 0, 0}, Space::World); }
};

// A ship at the origin with a turret on its deck, and two targets.
struct Deck {
    Engine engine;
    Transform* ship = GameObject::Create("Ship")->transform();
    Transform* turret = GameObject::Create("Turret", ship)->transform();
    Transform* left = GameObject::Create("Left")->transform();
    Transform* right = GameObject::Create("Right")->transform();
    Deck() {
        turret->SetLocalPosition({0, 2, 0});
        left->SetPosition({-10, 2, 10});
        right->SetPosition({10, 2, 10});
    }
    float Yaw() const { return Vectors::SignedAngle(Vectors::forward, turret->forward(), Vectors::up); }
};

TEST(LookAtConstraint, AimsAtTheWeightedMeanAndBlendsFromRest) {
    Deck d;
    auto* look = d.turret->gameObject()->AddComponent<LookAtConstraint>();
    look->AddSource({d.right, 1.0f});
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), 45.0f, 1e-3f);

    // A second target of equal weight: between the two, straight ahead.
    look->AddSource({d.left, 1.0f});
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), 0.0f, 1e-3f);
    look->SetSource(1, {d.left, 3.0f}); // (-20 + 10) / 4 = -5 across, 10 ahead
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), -26.5651f, 1e-2f);

    // Half the weight: half way from rest (straight ahead) to the aim.
    look->SetSources({{d.right, 1.0f}});
    look->SetWeight(0.5f);
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), 22.5f, 1e-2f);
    look->SetWeight(0.0f);
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), 0.0f, 1e-3f);

    // Switched off: left as it stands, whatever the target does.
    look->SetWeight(1.0f);
    d.engine.Tick(kDt);
    look->SetConstraintActive(false);
    d.right->SetPosition({-10, 2, 10});
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), 45.0f, 1e-3f);

    // A source that is gone counts for nothing; with none left nothing moves.
    look->SetConstraintActive(true);
    Object::DestroyImmediate(d.right->gameObject());
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), 45.0f, 1e-3f);
}

TEST(LookAtConstraint, FollowsATargetMovedInUpdateTheSameFrame) {
    Deck d;
    d.right->gameObject()->AddComponent<Drifter>();
    auto* look = d.turret->gameObject()->AddComponent<LookAtConstraint>();
    look->AddSource({d.right, 1.0f});
    d.engine.Tick(kDt); // the drifter starts and moves to x = 11
    EXPECT_NEAR(d.Yaw(), Vectors::SignedAngle(Vectors::forward, {11, 0, 10}, Vectors::up), 1e-3f);
    // The ship turning under the turret does not turn its aim.
    d.ship->SetEulerAngles({0, 90, 0});
    d.engine.Tick(kDt);
    EXPECT_NEAR(d.Yaw(), Vectors::SignedAngle(Vectors::forward, {12, 0, 10}, Vectors::up), 1e-3f);
}

TEST(AimConstraint, PointsTheChosenAxis) {
    Deck d;
    auto* aim = d.turret->gameObject()->AddComponent<AimConstraint>();
    aim->SetAimVector({1, 0, 0}); // the barrel runs along the turret's +x
    aim->AddSource({d.right, 1.0f});
    d.engine.Tick(kDt);
    const Vector3 barrel = d.turret->TransformDirection({1, 0, 0});
    EXPECT_NEAR(Vectors::Angle(barrel, Vector3(10, 0, 10)), 0.0f, 1e-2f);
    EXPECT_GT(d.turret->up().y, 0.99f);
}

TEST(PositionConstraint, FollowsItsSourceWithAnOffset) {
    Deck d;
    Transform* slot = GameObject::Create("Slot", d.ship)->transform();
    slot->SetLocalPosition({0, 3, 5});
    Transform* gun = GameObject::Create("Gun", d.ship)->transform();
    auto* follow = gun->gameObject()->AddComponent<PositionConstraint>();
    follow->AddSource({slot, 1.0f});
    follow->SetTranslationOffset({0, 1, 0});
    d.engine.Tick(kDt);
    EXPECT_EQ(gun->parent(), d.ship);
    EXPECT_NEAR(glm::distance(gun->position(), Vector3(0, 4, 5)), 0.0f, 1e-4f);
    d.ship->SetPosition({100, 0, 0});
    d.engine.Tick(kDt);
    EXPECT_NEAR(glm::distance(gun->position(), Vector3(100, 4, 5)), 0.0f, 1e-4f);
    // Off: the gun keeps where it was put, as a hidden body's gun does.
    follow->SetEnabled(false);
    gun->SetLocalPosition({0, -3, 0});
    d.engine.Tick(kDt);
    EXPECT_EQ(gun->localPosition(), Vector3(0, -3, 0));
}

} // namespace
} // namespace engine::Constraint_test
