/*
 * Builds a complete camera object in one call: the rig camera with its lens and follow target, the
 * body, aim and noise stages, then the VirtualCamera that holds pointers to those same stages. The
 * returned camera belongs to the created object, so callers receive a plain pointer into the
 * scene.
 */
#include "game/battle/flow/camera/VirtualCameraSetup.h"

#include <utility>

#include "engine/render/RigCamera.h"
#include "engine/render/RigComposer.h"
#include "engine/render/RigNoise.h"
#include "engine/render/RigOrbitalTransposer.h"
#include "engine/render/RigTransposer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"

namespace Game {

VirtualCamera* VirtualCameraSetup::Create(std::string name, engine::Transform* parent) const {
    engine::GameObject* object = engine::GameObject::Create(std::move(name), parent);
    object->transform()->SetPosition(position);
    auto* rig = object->AddComponent<engine::RigCamera>();
    rig->lens.fieldOfView = fieldOfView;
    rig->SetEnabled(enabled);
    rig->follow = follow;
    // Both branches yield a RigTransposer pointer, so the offset and damping below are written the
    // same way for either body.
    engine::RigTransposer* body = orbitalBody ? rig->AddStage<engine::RigOrbitalTransposer>()
                                              : rig->AddStage<engine::RigTransposer>();
    body->followOffset = followOffset;
    body->xDamping = positionDamping.x;
    body->yDamping = positionDamping.y;
    body->zDamping = positionDamping.z;
    auto* aim = rig->AddStage<engine::RigComposer>();
    aim->horizontalDamping = lookDamping.x;
    aim->verticalDamping = lookDamping.y;
    auto* noise = rig->AddStage<engine::RigNoise>();
    // The stages are the camera's defaults: they are in place before it wakes.
    object->SetActive(false);
    // Adding the component while the object is inactive leaves time to fill in its three stage
    // pointers before reactivation wakes it.
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->transposer = body;
    camera->composer = aim;
    camera->perlin = noise;
    object->SetActive(true);
    return camera;
}

} // namespace Game
