#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"

namespace engine {

// The camera rig of one engine: once a frame, in the late phase after the
// components' LateUpdate and the constraints (so targets moved by scripts
// are followed the same frame), every enabled rig camera steps its stages,
// in the order they were enabled, and then every enabled brain films its
// scene's live camera. Time is the frame's scaled delta time: a paused game
// holds damped cameras and blends where they are.
class CameraRig : public kit::LoopService {
public:
    static constexpr int HookOrder = kit::PhaseOrder::Components + 70;

    explicit CameraRig(kit::MainLoop& loop);

    void Register(RigCamera* camera);
    void Unregister(RigCamera* camera);
    void Register(CameraBrain* brain);
    void Unregister(CameraBrain* brain);

    // The enabled rig camera of that scene with the highest priority, the
    // most recently enabled among equals; null when there is none.
    RigCamera* LiveCameraIn(int sceneHandle) const;

    void Step();

private:
    struct Entry {
        Ref<RigCamera> camera;
        uint64_t enabledAt = 0;
    };

    kit::MainLoop& _loop;
    kit::PhaseHook _hook;
    std::vector<Entry> _cameras;
    std::vector<Ref<CameraBrain>> _brains;
    uint64_t _nextEnable = 0;
};

} // namespace engine
