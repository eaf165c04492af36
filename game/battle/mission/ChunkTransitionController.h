#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Data {
class DataManager;
}
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
class VehicleHandler;
} // namespace Game::Weapons

namespace Game {

class MissionSceneController;

// The short film between two chunks of a mission: the player's vehicle
// leaves one area and arrives in the next under the transition camera,
// while the battle camera is off. A request plays a departure clip, raises
// DepartureCompleted, waits for the next chunk to be built, plays an arrival
// clip and raises ArrivalCompleted; the mission intro uses the same camera
// switch and arrival clips.
//
// The mission flow waits on both events, so no fault may keep one back: an
// empty clip set, a vehicle without a transition model or a step that throws
// is one logged error and that step is over at once. A chunk that cannot be
// built gives the battle camera back without the arrival.
class ChunkTransitionController : public engine::MonoBehaviour, public kit::IInjectable {
public:
    using Clips = std::vector<engine::Ref<engine::AnimationClip>>;

    // Subscribes the transition request and makes one transition model per
    // player vehicle blueprint under the holder, switched off.
    void Inject(kit::DiContainer& container) override;

    // Scene data.
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::GameObject> _vehicleHolder;
    Clips _arrivalAnimationsFromSurface_sub;
    Clips _arrivalAnimationsFromSurface_ship;
    Clips _arrivalAnimationsFromUnderwater;
    Clips _departureAnimationsFromSurface_sub;
    Clips _departureAnimationsFromSurface_ship;
    Clips _departureAnimationsFromUnderwater;
    engine::Ref<engine::GameObject> _underwaterVFX;
    engine::Ref<engine::Camera> _transitionCam;

    // Plays an arrival clip for the area and gives its length in seconds; 0
    // (after one logged error) when there is nothing to play.
    float PlayArrivalAnim(bool isUnderWater);
    // The transition camera on, the battle camera off, the current vehicle's
    // model shown.
    void SetTransitionCameraActive();
    void SetPlayCameraActive();
    // The battle camera's clear flags and background colour, which the scene
    // settings change per level, go to the transition camera.
    void UpdateTransitionCamera();

    // One per player vehicle blueprint, in the handler's order; a blueprint
    // without a usable model has a null entry.
    const std::vector<engine::Ref<Menus::VehicleMono>>& Vehicles() const { return _vehicles; }
    Menus::VehicleMono* CurrentVehicle() const { return _currentVehicle.Get(); }
    engine::Camera* MainCamera() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float PlayDepartureAnim(bool isUnderWater);
    float PlayFrom(const Clips& set, const char* setName, bool isUnderWater);
    void SetSubmarine();
    void CreateVehicleModels(kit::DiContainer& container);
    void OnTransitionRequest(const ChunkTransitionRequestSignal& request);
    kit::Task<> Transition(std::shared_ptr<Core::ObservableEvent<>> departureCompleted,
                           std::shared_ptr<Core::ObservableEvent<>> arrivalCompleted, bool fromUnderwater,
                           bool toUnderwater);

    kit::SignalBus* _bus = nullptr;
    MissionSceneController* _missionSceneController = nullptr;
    Weapons::VehicleHandler* _vehicleHandler = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Data::DataManager* _dataManager = nullptr;
    engine::Ref<engine::Camera> _mainCam;
    std::vector<engine::Ref<Menus::VehicleMono>> _vehicles;
    engine::Ref<Menus::VehicleMono> _currentVehicle;
    engine::Transient<kit::Disposable> _requestSubscription;
    engine::Transient<kit::TaskGroup> _transitions;
};

} // namespace Game
