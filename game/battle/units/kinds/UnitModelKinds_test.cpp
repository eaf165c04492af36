/*
 * Loads the shipped unit models through the real table and checks what their templates carry. Each
 * test sets up its own engine in the same order: assets path, physics layers, log capture, then
 * the table, because the templates are built on demand from those files. The ship test puts copies
 * of the models into the scene and casts rays at them, while the plane test reads components
 * straight from the templates. Both end by turning logged errors into failures, so a model that
 * quietly fell out as broken still fails its test.
 */
#include "game/battle/units/kinds/UnitModelKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/UnitType.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/units/aircraft/PlaneMovementHandler.h"
#include "game/battle/units/aircraft/PlaneMovementSystemAbHandler.h"
#include "game/battle/units/kinds/BezierMover.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/core/Log.h"

namespace Game::Units::UnitModelKinds_test {
namespace {

// Every shipped ship model carries its hull on the layer "Ship" itself: a
// ray cast on that layer alone, the way the torpedo's trajectory looks for
// its target, finds the ship a copy of the model makes, and a cast on every
// other layer passes through it.
TEST(ShipModels, TheirHullsAreOnTheShipLayerWhereTheTorpedosRaysLook) {
    // The assets path has to be configured before GetInstance, which reads the table from those
    // assets.
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    Core::PhysicsLayers::Apply(engine);
    // The capture starts before the table is read, so errors from reading it and from building
    // models both reach the check at the end.
    kit::LogCapture log;
    const std::shared_ptr<UnitPrefabContainer> table = UnitPrefabContainer::GetInstance();
    ASSERT_NE(table, nullptr);
    const int shipLayer = Core::PhysicsLayers::Mask({"Ship"});

    int ships = 0;
    // Walks the numeric values from 1 up to TankerCargo, so a value with no table entry is normal
    // here and is skipped.
    for (int type = 1; type <= static_cast<int>(UnitType::TankerCargo); ++type) {
        // This check must come first: GetUnitPrefab throws for a type without an entry. It also
        // skips entries whose model cannot be built, and the log check below reports those.
        if (!table->HasPrefabForUnit(static_cast<UnitType>(type))) {
            continue;
        }
        engine::GameObject* model = table->GetUnitPrefab(static_cast<UnitType>(type));
        if (model == nullptr || model->GetComponent<Ship>() == nullptr) {
            continue;
        }
        SCOPED_TRACE(model->name());
        ++ships;
        engine::GameObject* copy = engine::Object::Instantiate(model);
        // The copy stands 300 units down the z axis, well inside the 1000-unit rays that start
        // near the origin.
        copy->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 300.0f));
        for (engine::Collider* collider : copy->GetComponentsInChildren<engine::Collider>(true)) {
            // Triggers may sit on other layers, so the layer rule covers solid colliders only.
            if (!collider->isTrigger()) {
                EXPECT_EQ(collider->gameObject()->layer(), Core::PhysicsLayers::Ship) << collider->gameObject()->name();
            }
        }
        // The ray starts 2 units above the origin and runs level, so it meets the hull only where
        // the hull reaches that height.
        const engine::Vector3 origin(0.0f, 2.0f, 0.0f);
        const engine::Vector3 ahead(0.0f, 0.0f, 1.0f);
        engine::RaycastHit hit;
        // Has to be an assertion: the next line reads hit.collider, which is meaningful only after
        // a hit.
        ASSERT_TRUE(engine::Physics::Raycast(origin, ahead, hit, 1000.0f, shipLayer));
        EXPECT_EQ(hit.collider->GetComponentInParent<Ship>(), copy->GetComponent<Ship>());
        // The complement of the mask selects every layer bit except the ship's, so a solid part
        // left on another layer in the ray's way would show here.
        EXPECT_FALSE(engine::Physics::Raycast(origin, ahead, 1000.0f, ~shipLayer)) << "on no other layer";
        // The copy has to be gone before the next round, since every copy stands in the same place
        // and the next ray could hit this one instead.
        engine::Object::DestroyImmediate(copy);
    }
    // Guards against an empty pass: if the table gave no ships, the loop would check nothing and
    // still succeed.
    EXPECT_GE(ships, 8) << "the tankers, bulkers, transport, destroyer and hospital";
    for (const auto& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            ADD_FAILURE() << entry.message;
        }
    }
}

// The plane types of the table are plane models: a plane unit of the
// aircraft space on a kinematic body that feels gravity, with both movers
// and the choice between them, and its colliders on the planes' layer.
TEST(PlaneModels, CarryBothMoversAndFlyOnThePlanesLayer) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    Core::PhysicsLayers::Apply(engine);
    kit::LogCapture log;
    const std::shared_ptr<UnitPrefabContainer> table = UnitPrefabContainer::GetInstance();
    ASSERT_NE(table, nullptr);
    for (const UnitType type : {UnitType::Plane1, UnitType::PlaneParatrooper}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A type without an entry throws here and fails the test; an entry whose model is broken
        // comes back null and stops at the assertion.
        engine::GameObject* model = table->GetUnitPrefab(type);
        ASSERT_NE(model, nullptr);
        auto* plane = model->GetComponent<PlaneGameUnit>();
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->UnitType(), type);
        EXPECT_EQ(plane->NavigationSpace(), UnitNavigationSpace::Aerial);
        EXPECT_EQ(plane->GetUnitBehaviour(), UnitBehaviour::Enemy);
        EXPECT_GT(plane->BaseHealthPoints(), 1);
        auto* body = model->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        auto* mover = model->GetComponent<BezierMover>();
        ASSERT_NE(mover, nullptr);
        EXPECT_GT(mover->Speed(), 1.0f);
        auto* handler = model->GetComponent<PlaneMovementHandler>();
        ASSERT_NE(handler, nullptr);
        // The handler must already point at the body of its own template.
        EXPECT_EQ(handler->Rigidbody(), body);
        EXPECT_GT(handler->MovementParameters.maxMovementSpeed, 0.0f);
        EXPECT_GT(handler->MovementParameters.maxAngularSpeed, 0.0f);
        EXPECT_NE(model->GetComponent<PlaneMovementSystemAbHandler>(), nullptr);
        // Without this the loop below would pass on a plane that lists no colliders.
        ASSERT_FALSE(plane->Colliders().empty());
        for (engine::Collider* collider : plane->Colliders()) {
            EXPECT_EQ(collider->gameObject()->layer(), Core::PhysicsLayers::Plane);
        }
    }
    // Model failures are logged rather than thrown, so the log is where a damaged file shows up
    // with its reason.
    for (const auto& entry : log.Entries()) {
        if (entry.level == kit::LogLevel::Error) {
            ADD_FAILURE() << entry.message;
        }
    }
}

} // namespace
} // namespace Game::Units::UnitModelKinds_test
