/*
 * Builds the blueprint system for two enemy cannon shells on a private engine, so tests can spawn
 * shells, put trigger walls in their way and step time by hand. The constructor wires the chain
 * from blueprints to container, mission, handler and provider, and Spawn enters it at the
 * provider. Time moves only through Step and Seconds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rotations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/CurveProjectileBluePrintHandler.h"
#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"
#include "game/battle/weapons/projectiles/BlueprintProjectileProvider.h"
#include "game/battle/weapons/projectiles/CurveProjectileBlueprint.h"
#include "game/battle/weapons/testing/BlueprintMission.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/physics/TriggerSurfaces.h"
#include "kit/core/Log.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Weapons::Testing {

// Enemy shells on a stepped engine with the game's layers and the sea at
// height 0: the small and the mid cannon's blueprints (the shipped
// templates, the given arc stats) under the blueprint system, with their
// handler and the blueprint provider.
class CurveShellRig {
public:
    static constexpr float Frame = 0.02f;

    // The engine member already exists when this body runs, so layers and sea are set up before
    // any object is made. The fixed seed makes random draws repeat from one run to the next. Both
    // blueprints share the same stats, and the handler needs the list and the mission's container,
    // which fixes the order of the last lines.
    explicit CurveShellRig(CurveProjectileStatData stats = CurveProjectileStatData(0.0f, 2.0f, 2.0f)) {
        Core::PhysicsLayers::Apply(engine);
        Core::TriggerSurfaces::AddOcean(0.0f);
        kit::EngineRandom::Shared().InitState(5);
        small = std::make_shared<CurveProjectileBlueprint>("SmallCannonProjectile",
                                                           CurveProjectileData(EnemyGunType::SmallCannon), stats,
                                                           "CurveProjectiles/SmallCannonProjectile");
        mid = std::make_shared<CurveProjectileBlueprint>("MidCannonProjectile",
                                                         CurveProjectileData(EnemyGunType::MidCannon), stats,
                                                         "CurveProjectiles/MidCannonProjectile");
        list = std::make_shared<BlueprintContainer>(std::vector<std::shared_ptr<IObjectBlueprint>>{small, mid});
        mission = std::make_unique<BlueprintMission>(list);
        handler = std::make_unique<CurveProjectileBluePrintHandler>(*list, &mission->container);
        provider = std::make_unique<BlueprintProjectileProvider>(*handler);
    }

    // Gives null when the provider returns nothing or an object of another class, so callers
    // should check the result.
    BluePrintCurveProjectileBase* Spawn(engine::Vector3 at, EnemyGunType type = EnemyGunType::MidCannon) {
        return dynamic_cast<BluePrintCurveProjectileBase*>(provider->Spawn(type, at, engine::Rotations::identity));
    }
    // A trigger box tagged `tag` standing across the line of flight at `at`.
    engine::GameObject* Wall(engine::Vector3 at, const std::string& tag) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetTag(tag);
        wall->transform()->SetPosition(at);
        auto* box = wall->AddComponent<engine::BoxCollider>();
        // Only 1 deep along z: a wall at z = 10 fills 9.5 to 10.5, 20 units to each side and 20 up
        // and down.
        box->SetSize(engine::Vector3(40.0f, 40.0f, 1.0f));
        box->SetIsTrigger(true);
        return wall;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(Frame);
        }
    }
    // Rounds to the nearest whole frame: 0.035 seconds is 1.75 frames and runs 2. Without the
    // added half, a quotient a hair under 50 would be cut to 49.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f)); }
    float Now() { return static_cast<float>(engine.GetTime().time); }

    // Later members refer to earlier ones, the provider to the handler and the handler to the list
    // and the mission, so they must be destroyed first. Keep this order.
    engine::Engine engine;
    kit::LogCapture log;
    std::shared_ptr<CurveProjectileBlueprint> small;
    std::shared_ptr<CurveProjectileBlueprint> mid;
    std::shared_ptr<BlueprintContainer> list;
    std::unique_ptr<BlueprintMission> mission;
    std::unique_ptr<CurveProjectileBluePrintHandler> handler;
    std::unique_ptr<BlueprintProjectileProvider> provider;
};

} // namespace Game::Weapons::Testing
