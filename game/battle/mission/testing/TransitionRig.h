/*
 * Supplies what a test of the chunk transition needs: vehicles with models, a hand-built scene and
 * a request signal. TransitionVehicles builds blueprints and registers their model templates with
 * the engine. TransitionScene wires a real ChunkTransitionController to its camera, holder,
 * effects and clips, and then answers questions about what is playing and what is shown.
 * TransitionRequest makes the signal that names the two environments to travel between.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/mission/ChunkTransitionController.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/json/Json.h"

namespace Game::testing {

// The player's vehicles as the transition knows them: blueprints with an
// environment mask and a transition model template each ("TestModels/<id>",
// registered here), or none when `model` is false.
class TransitionVehicles {
public:
    // The defaults describe an ordinary vehicle with a model, so a test usually needs to give just
    // the id.
    struct Vehicle {
        std::string id;
        LevelEnvironmentType environment = LevelEnvironmentType::Regular;
        bool model = true;
    };

    TransitionVehicles(engine::Engine& engine, const std::vector<Vehicle>& vehicles) {
        std::vector<std::shared_ptr<Weapons::IObjectBlueprint>> list;
        for (const Vehicle& vehicle : vehicles) {
            auto blueprint = std::make_shared<Player::PlayerVehicleBlueprint>(vehicle.id);
            const std::string model = vehicle.model ? "TestModels/" + vehicle.id : "";
            // The blueprint is filled through its JSON reading instead of by setters. For id "A"
            // and an environment whose number is 2 the text is {"ChunkVersion": "TestModels/A",
            // "ObjectData": {"EnvironmentType": 2}}. The id is inserted without escaping, so it
            // must not contain quotes or backslashes.
            const std::string text = R"({"ChunkVersion": ")" + model + R"(", "ObjectData": {"EnvironmentType": )" +
                                     std::to_string(static_cast<int32_t>(vehicle.environment)) + "}}";
            // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used
            // in a constructor. A failure prints the text and the loop goes on.
            EXPECT_TRUE(kit::Json::Populate(text, *blueprint)) << text;
            // A repeated id, or a second set of vehicles on the same engine, finds the path
            // already registered and keeps the first template.
            if (vehicle.model && !engine.Prefabs().Contains(model)) {
                // The id is captured by value because the builder can run long after this loop,
                // when the vehicle it came from may be gone. Each run gives the root a VehicleMono
                // and one child, named "A_Hull" for id "A".
                engine.Prefabs().Register(model, [id = vehicle.id](engine::GameObject& root) {
                    root.AddComponent<Menus::VehicleMono>();
                    engine::GameObject::Create(id + "_Hull", root.transform());
                });
            }
            // Both lists share the same object: this one keeps the concrete type for Get, the
            // other passes it on as the interface the container takes.
            blueprints.push_back(blueprint);
            list.push_back(blueprint);
        }
        container = std::make_unique<Weapons::BlueprintContainer>(std::move(list));
        // The container is initialized before the handler is built on it, since the handler takes
        // it by reference.
        container->Initialize();
        handler = std::make_unique<Weapons::VehicleHandler>(*container);
    }

    // Returns null for an unknown id and the first match for a repeated one. The pointer is
    // borrowed and stays valid while something still shares the blueprint.
    Player::PlayerVehicleBlueprint* Get(const std::string& id) const {
        for (const auto& blueprint : blueprints) {
            if (blueprint->Identifier() == id) {
                return blueprint.get();
            }
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<Player::PlayerVehicleBlueprint>> blueprints;
    // Declared before the handler, so it is destroyed after the handler that refers to it.
    std::unique_ptr<Weapons::BlueprintContainer> container;
    std::unique_ptr<Weapons::VehicleHandler> handler;
};

// The mission scene's transition objects, as the scene authors place them:
// the battle camera (the scene controller's), the transition object with its
// animation player, vehicle holder, underwater effects and transition camera,
// and one clip per set, named after its set, of the set's own length, so a
// test sees which set played and for how long.
struct TransitionScene {
    // All six lengths differ, so the time a clip takes is enough to tell which set it came from.
    // They are sums of halves and quarters, which a float holds exactly, so tests can compare them
    // without rounding.
    static constexpr float DepartureSub = 1.0f;
    static constexpr float DepartureShip = 1.5f;
    static constexpr float DepartureUnderwater = 2.0f;
    static constexpr float ArrivalSub = 0.5f;
    static constexpr float ArrivalShip = 0.75f;
    static constexpr float ArrivalUnderwater = 1.25f;

    TransitionScene() {
        engine::GameObject* missionCamera = engine::GameObject::Create("MissionCamera");
        battleCamera = missionCamera->AddComponent<engine::Camera>();
        sceneController =
            engine::GameObject::Create("MissionSceneController")->AddComponent<MissionSceneController>();
        sceneController->SetMissionCamera(battleCamera);

        root = engine::GameObject::Create("ChunkTransition");
        animation = root->AddComponent<engine::Animation>();
        // Keeps the player from starting by itself, so a clip that plays was started by the
        // controller or the test.
        animation->playAutomatically = false;
        controller = root->AddComponent<ChunkTransitionController>();
        // The controller already exists when its references are assigned, here and below. They all
        // have to be in place before a test sends it a request.
        controller->_animation = animation;
        holder = engine::GameObject::Create("VehicleHolder", root->transform());
        // Starts hidden, like the effects below, so a test that finds either one active knows it
        // was switched on afterwards.
        holder->SetActive(false);
        controller->_vehicleHolder = holder;
        effects = engine::GameObject::Create("UnderwaterVFX", root->transform());
        effects->SetActive(false);
        controller->_underwaterVFX = effects;
        transitionCamera = engine::GameObject::Create("ChunkTransitionCamera", root->transform())
                               ->AddComponent<engine::Camera>();
        controller->_transitionCam = transitionCamera;
        // Each set holds a single clip, so whichever entry is picked from a set, the result is the
        // same. The surface sets are split into sub and ship; the underwater sets are shared by
        // both.
        controller->_departureAnimationsFromSurface_sub = {engine::AnimationClip::Create("DepartureSub", DepartureSub)};
        controller->_departureAnimationsFromSurface_ship = {
            engine::AnimationClip::Create("DepartureShip", DepartureShip)};
        controller->_departureAnimationsFromUnderwater = {
            engine::AnimationClip::Create("DepartureUnderwater", DepartureUnderwater)};
        controller->_arrivalAnimationsFromSurface_sub = {engine::AnimationClip::Create("ArrivalSub", ArrivalSub)};
        controller->_arrivalAnimationsFromSurface_ship = {engine::AnimationClip::Create("ArrivalShip", ArrivalShip)};
        controller->_arrivalAnimationsFromUnderwater = {
            engine::AnimationClip::Create("ArrivalUnderwater", ArrivalUnderwater)};
    }

    // The clip the animation player was given last; empty before any.
    std::string Playing() const { return animation->clip ? animation->clip->name() : std::string(); }
    // The ids of the transition models shown now.
    std::vector<std::string> ShownModels() const {
        // Empty entries in the controller's list are skipped. Only the model's own active flag is
        // read, so a model counts as shown even while the holder above it is hidden.
        std::vector<std::string> shown;
        for (const auto& model : controller->Vehicles()) {
            if (model && model->gameObject()->activeSelf()) {
                shown.push_back(model->Id());
            }
        }
        return shown;
    }
    // Requires both cameras and the holder to agree. This is not the opposite of FilmsBattle: with
    // both cameras active, for example, both answers are false, which exposes a half-finished
    // switch.
    bool FilmsTransition() const {
        return transitionCamera->gameObject()->activeSelf() && !battleCamera->gameObject()->activeSelf() &&
               holder->activeSelf();
    }
    bool FilmsBattle() const {
        return !transitionCamera->gameObject()->activeSelf() && battleCamera->gameObject()->activeSelf() &&
               !holder->activeSelf();
    }

    // These point to objects created in the engine's scene. The struct does not destroy them, so
    // they must not be used after the scene or engine is gone.
    engine::Camera* battleCamera = nullptr;
    MissionSceneController* sceneController = nullptr;
    engine::GameObject* root = nullptr;
    engine::Animation* animation = nullptr;
    ChunkTransitionController* controller = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* effects = nullptr;
    engine::Camera* transitionCamera = nullptr;
};

// A transition request between two areas.
inline ChunkTransitionRequestSignal TransitionRequest(LevelEnvironmentType origin, LevelEnvironmentType destination) {
    // The environment is set on each config before it goes into its runtime config. The levels
    // have ids 1 and 2 and the same type, so apart from the id the environment is what sets them
    // apart. Origin comes first; both parameters share a type, so a swap would reverse the trip
    // without a compile error.
    LevelConfig from(LevelIdentifier(1, LevelType::Regular));
    from.EnvironmentType = origin;
    LevelConfig to(LevelIdentifier(2, LevelType::Regular));
    to.EnvironmentType = destination;
    return ChunkTransitionRequestSignal(LevelRuntimeConfig(LevelIdentifier(1, LevelType::Regular), from),
                                        LevelRuntimeConfig(LevelIdentifier(2, LevelType::Regular), to));
}

} // namespace Game::testing
