#include "game/battle/player/vehicle/PlayerVehicleTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/units/kinds/PhysicsObject.h"
#include "game/battle/weapons/player/GunSlot.h"
#include "game/core/physics/PhysicsLayers.h"

namespace Game::Player {
namespace {

engine::GameObject* Child(const char* name, engine::GameObject& parent, engine::Vector3 localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// A body part: its look and the box enemies hit while the body is shown.
void BodyPart(const char* name, engine::GameObject& body, engine::Vector3 localPosition, engine::Vector3 size) {
    engine::GameObject* part = Child(name, body, localPosition);
    part->SetLayer(Core::PhysicsLayers::Player);
    part->AddComponent<engine::MeshRenderer>();
    part->AddComponent<engine::BoxCollider>()->SetSize(size);
}

VirtualCamera* Camera(const char* name, engine::GameObject& parent, engine::Vector3 localPosition) {
    engine::GameObject* object = Child(name, parent, localPosition);
    object->AddComponent<engine::RigCamera>();
    return object->AddComponent<VirtualCamera>();
}

Weapons::RotationConstraint Limits(float minPitch, float maxPitch, float minYaw, float maxYaw) {
    using Weapons::AxisRotationConstraint;
    using Weapons::RotationType;
    return Weapons::RotationConstraint(
        Core::Vector2<AxisRotationConstraint>(AxisRotationConstraint(RotationType::Camera, {minPitch, maxPitch}),
                                              AxisRotationConstraint(RotationType::Vehicle, {minYaw, maxYaw})));
}

// A type VII boat: a hull of about 67 by 6 units riding at the water line,
// its tower, the third-person camera behind and above it, and the bow
// launcher with its periscope camera.
//
// The boat's bow points along the vehicle's -z: a vehicle is placed turned
// by 180 degrees at every level start, and the levels lay their ships out
// along +z, in front of the player.
void BuildVIISubmarine(engine::GameObject& root) {
    // The vehicle's own object carries the box that stands for the boat at
    // the water line while its body is hidden: on the player's layer, so
    // enemy fire strikes it and the boat's own torpedoes pass it by.
    root.SetLayer(Core::PhysicsLayers::Player);
    auto* vehicle = root.AddComponent<PlayerVehicle>();
    vehicle->SetIdentifier("VIISubmarine");
    // Its motion, measured each frame, goes into every shot it fires.
    root.AddComponent<Units::PhysicsObject>();
    engine::GameObject* body = Child("Body", root, engine::Vector3(0.0f));
    body->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    BodyPart("Hull", *body, engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(6.0f, 5.0f, 67.0f));
    BodyPart("Tower", *body, engine::Vector3(0.0f, 4.0f, 4.0f), engine::Vector3(2.5f, 4.0f, 8.0f));
    vehicle->bodyTransform = body->transform();
    VirtualCamera* tps = Camera("TpsCamera", root, engine::Vector3(0.0f, 12.0f, 45.0f));
    tps->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
    vehicle->tpsCamera = tps;

    engine::GameObject* launcher = Child("LauncherSlot", *body, engine::Vector3(0.0f, 1.0f, 30.0f));
    auto* slot = launcher->AddComponent<GunSlot>();
    slot->category = Weapons::GunCategory::Launcher;
    slot->camera = Camera("LauncherCamera", *launcher, engine::Vector3(0.0f, 6.0f, -2.0f));
    slot->regularRotationConstraint = Limits(-10.0f, 10.0f, -60.0f, 60.0f);
    slot->underwaterRotationConstraint = Limits(-5.0f, 5.0f, -45.0f, 45.0f);
    // The deck machine gun ahead of the tower; it works above water only.
    engine::GameObject* deck = Child("DeckGunSlot", *body, engine::Vector3(0.0f, 3.0f, 10.0f));
    auto* deckSlot = deck->AddComponent<GunSlot>();
    deckSlot->category = Weapons::GunCategory::MachineGun;
    deckSlot->camera = Camera("DeckGunCamera", *deck, engine::Vector3(0.0f, 1.5f, -2.5f));
    deckSlot->regularRotationConstraint = Limits(-30.0f, 10.0f, -120.0f, 120.0f);

    vehicle->EditorInitialization();
}

} // namespace

void PlayerVehicleTemplates::Register(engine::Engine& engine) {
    Core::PhysicsLayers::Apply(engine);
    engine.Prefabs().Register(std::string(VIISubmarine), &BuildVIISubmarine);
}

} // namespace Game::Player
