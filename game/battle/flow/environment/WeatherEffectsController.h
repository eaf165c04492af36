#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/environment/WeatherDefinition.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"

namespace Game {

class VirtualCamera;
class VirtualCameraController;

// Shows the level's weather effect (and its mist) and keeps it in front of
// whichever virtual camera is active, from the level's load to the mission's
// unload.
class WeatherEffectsController : public engine::MonoBehaviour, public kit::IInjectable {
public:
    void Inject(kit::DiContainer& container) override;

    // Scene data.
    std::vector<WeatherDefinition> _weatherDefinitions;
    engine::Ref<engine::GameObject> _mistVfx;

    // The definition shown now; null without one.
    const WeatherDefinition* Active() const { return _hasActive ? &_active : nullptr; }
    engine::Transform* TargetCamera() const { return _targetCamera.Get(); }
    bool IsFollowing() const { return _cameraUpdateHandle->Active(); }

protected:
    void OnDestroy() override;

private:
    void OnLevelLoadRequest(const LevelLoadRequestSignal& signal);
    void OnMissionUnload();
    kit::Task<> FollowAfterAFrame(engine::Ref<VirtualCamera> camera);
    void Follow(engine::Transform* camera);
    void PlaceEffect();

    kit::SignalBus* _bus = nullptr;
    VirtualCameraController* _virtualCameraController = nullptr;
    engine::Transient<kit::CompositeDisposable> _levelDisposables;
    WeatherDefinition _active;
    bool _hasActive = false;
    engine::Ref<engine::Transform> _targetCamera;
    engine::Transient<kit::PhaseHook> _cameraUpdateHandle;
    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game
