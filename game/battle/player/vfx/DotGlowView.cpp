/*
 * Switches a marker's renderer on or off by casting a ray from the marker towards the active
 * player camera and checking the tag of the first collider hit. Start fetches the camera
 * controller from the mission context only if Inject has not run yet. Update then refreshes the
 * camera every frame, but casts only when the frame counter reaches its limit.
 */
#include "game/battle/player/vfx/DotGlowView.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/weapons/player/PlayerCameraController.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/di/DiContainer.h"

namespace Game::Player {

void DotGlowView::Inject(kit::DiContainer& container) {
    _state->playerCameraController = container.TryResolve<Weapons::PlayerCameraController>();
    _state->injected = true;
}

void DotGlowView::Start() {
    if (!_state->injected && Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
}

void DotGlowView::Update() {
    State& state = *_state;
    Weapons::PlayerCameraController* cameras = state.playerCameraController;
    Game::VirtualCamera* active = cameras != nullptr ? cameras->ActiveCamera() : nullptr;
    // Leaving here, or below without a camera or renderer, also leaves the tick as it was, so only
    // frames that have both count towards the next look.
    if (active == nullptr) {
        return;
    }
    engine::RigCamera* rig = active->VCam();
    state.currentCam = rig != nullptr ? rig->transform() : nullptr;
    engine::MeshRenderer* marker = _meshRenderer.Get();
    engine::Transform* camera = state.currentCam.Get();
    if (camera == nullptr || marker == nullptr) {
        return;
    }
    if (state.tick == _checkPerFrame) {
        const engine::Vector3 origin = transform()->position();
        const engine::Vector3 toCamera = camera->position() - origin;
        const float length = glm::length(toCamera);
        // A marker exactly at the camera gets a zero direction instead of a division by zero.
        const engine::Vector3 direction = length > 0.0f ? toCamera / length : engine::Vector3(0.0f);
        engine::RaycastHit hit;
        // What the line meets first decides; meeting nothing changes nothing.
        if (engine::Physics::Raycast(origin, direction, hit)) {
            marker->SetEnabled(hit.collider != nullptr && hit.collider->CompareTag(_playerTag));
        }
        state.tick = 0;
    }
    // Counting after the reset makes the look's own frame the first of the next ten.
    ++state.tick;
}

} // namespace Game::Player
