/*
 * Shows the weather objects that match a loaded level and moves the last match along with a
 * camera's rig. Inject subscribes to three signals: a level load chooses the effect and follows
 * the camera already active, a camera change follows the new one a frame later, and an unload
 * hides everything defined and ends the following. The position is set from one update hook that
 * reads _active and _targetCamera afresh on each run, so either may change while the hook stays.
 */
#include "game/battle/flow/environment/WeatherEffectsController.h"

#include "engine/render/RigCamera.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/ActiveCameraChangedSignal.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game {
namespace {

// Null when there is no camera or it has no rig. Follow stores that null, and PlaceEffect then
// leaves the effect where it is.
engine::Transform* RigTransform(const VirtualCamera* camera) {
    engine::RigCamera* rig = camera ? camera->VCam() : nullptr;
    return rig ? rig->transform() : nullptr;
}

} // namespace

void WeatherEffectsController::Inject(kit::DiContainer& container) {
    _bus = &container.Resolve<kit::SignalBus>();
    // May be null; a level load then waits for the next camera signal to have something to follow.
    _virtualCameraController = container.TryResolve<VirtualCameraController>();
    _levelDisposables->Add(_bus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal); }));
    _levelDisposables->Add(_bus->Subscribe<MissionUnloadRequestSignal>([this] { OnMissionUnload(); }));
    _levelDisposables->Add(
        _bus->Subscribe<ActiveCameraChangedSignal>([this](const ActiveCameraChangedSignal& signal) {
            // The camera system finishes its switch in this frame; the rig
            // camera it activates stands in place from the next.
            _tasks->Run(FollowAfterAFrame(signal.ActivatedCamera), "WeatherEffects.FollowCamera");
        }));
}

void WeatherEffectsController::OnLevelLoadRequest(const LevelLoadRequestSignal& signal) {
    const LevelRuntimeConfig* runtime =
        signal.MissionChunkData && signal.MissionChunkData->RuntimeConfig ? signal.MissionChunkData->RuntimeConfig.get()
                                                                          : nullptr;
    if (!runtime) {
        return;
    }
    const LevelConfig& level = runtime->LevelConfig;
    // The loop does not stop at a match: all matches are shown, and the last one becomes _active,
    // the only one moved. Without a match _active keeps its earlier value.
    for (const WeatherDefinition& definition : _weatherDefinitions) {
        const bool matches = definition.Type == level.WeatherType;
        definition.SetActive(matches);
        if (matches) {
            _active = definition;
            _hasActive = true;
        }
    }
    if (_mistVfx) {
        _mistVfx->SetActive(level.HasMist);
    }
    VirtualCamera* camera = nullptr;
    if (_virtualCameraController && _virtualCameraController->TryGetActiveCamera(camera)) {
        Follow(RigTransform(camera));
    }
}

kit::Task<> WeatherEffectsController::FollowAfterAFrame(engine::Ref<VirtualCamera> camera) {
    co_await kit::NextFrame();
    // The camera may have been destroyed during the wait, so the reference is tested again before
    // its rig is read.
    if (camera) {
        Follow(RigTransform(camera.Get()));
    }
}

void WeatherEffectsController::Follow(engine::Transform* camera) {
    // A follow delayed by a frame can arrive after an unload. It ends here, so the hook is not
    // added again.
    if (!_hasActive) {
        return;
    }
    _targetCamera = camera;
    if (!_cameraUpdateHandle->Active()) {
        *_cameraUpdateHandle =
            kit::MainLoop::Require().AddHook(kit::Phase::Update, kit::PhaseOrder::Streams, [this] { PlaceEffect(); });
    }
}

void WeatherEffectsController::PlaceEffect() {
    if (!_hasActive || !_targetCamera || !_active.EffectObject) {
        return;
    }
    _active.EffectObject->transform()->SetPosition(_targetCamera->position() + _active.PositionOffset);
}

void WeatherEffectsController::OnMissionUnload() {
    _cameraUpdateHandle->Reset();
    for (const WeatherDefinition& definition : _weatherDefinitions) {
        definition.SetActive(false);
    }
    _active = {};
    _hasActive = false;
}

// The subscriptions, the hook and the waiting tasks all hold this object, so none may outlive it.
void WeatherEffectsController::OnDestroy() {
    _levelDisposables->Clear();
    _cameraUpdateHandle->Reset();
    _tasks->KillAll();
}

} // namespace Game
