/*
 * Keeps the registered rig cameras and brains, steps them once a frame from a late-update hook,
 * and chooses the live camera of a scene. Cameras step before brains, so a brain films poses of
 * the same frame. Each camera registration takes a growing number, which later settles ties in
 * priority.
 */
#include "engine/render/CameraRig.h"

#include <algorithm>

#include "engine/render/CameraBrain.h"
#include "engine/render/RigCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

CameraRig::CameraRig(kit::MainLoop& loop) : _loop(loop) {
    _hook = loop.AddHook(kit::Phase::LateUpdate, HookOrder, [this] { Step(); });
}

void CameraRig::Register(RigCamera* camera) {
    // Removing first prevents duplicates and puts a re-registered camera last, with a fresh
    // number.
    Unregister(camera);
    _cameras.push_back({Ref<RigCamera>(camera), ++_nextEnable});
}

void CameraRig::Unregister(RigCamera* camera) {
    // Also sweeps out entries whose reference has gone empty.
    std::erase_if(_cameras, [camera](const Entry& e) { return !e.camera || e.camera.Get() == camera; });
}

void CameraRig::Register(CameraBrain* brain) {
    Unregister(brain);
    _brains.emplace_back(brain);
}

void CameraRig::Unregister(CameraBrain* brain) {
    std::erase_if(_brains, [brain](const Ref<CameraBrain>& b) { return !b || b.Get() == brain; });
}

RigCamera* CameraRig::LiveCameraIn(int sceneHandle) const {
    RigCamera* best = nullptr;
    uint64_t bestEnabled = 0;
    for (const Entry& e : _cameras) {
        RigCamera* camera = e.camera.Get();
        if (!camera || !camera->isActiveAndEnabled() || camera->gameObject()->scene().handle() != sceneHandle) {
            continue;
        }
        // Priority decides first, then the larger number: of two cameras at priority 10 with
        // numbers 1 and 2, the second wins. The null check lets the first candidate in whatever
        // its priority, even a negative one.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && e.enabledAt > bestEnabled)) {
            best = camera;
            bestEnabled = e.enabledAt;
        }
    }
    return best;
}

void CameraRig::Step() {
    const float deltaTime = _loop.GetTime().deltaTime;
    // A step may switch cameras or brains on and off: walk copies.
    const std::vector<Entry> cameras = _cameras;
    for (const Entry& e : cameras) {
        // Checked again for each entry, because an earlier camera's step may have switched this
        // one off. A camera registered during the walk is not stepped until the next frame, though
        // LiveCameraIn reads the real list and can already choose it.
        if (RigCamera* camera = e.camera.Get(); camera && camera->isActiveAndEnabled()) {
            camera->UpdateCameraState(deltaTime);
        }
    }
    const std::vector<Ref<CameraBrain>> brains = _brains;
    for (const Ref<CameraBrain>& b : brains) {
        if (CameraBrain* brain = b.Get(); brain && brain->isActiveAndEnabled()) {
            brain->ManualUpdate(deltaTime);
        }
    }
}

} // namespace engine
