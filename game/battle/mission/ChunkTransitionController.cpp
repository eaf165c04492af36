/*
 * Plays the scene between two chunks of a mission: the player's vehicle leaves, the next level is
 * built, and the vehicle arrives. A request on the bus starts the Transition coroutine, which
 * swaps the battle camera for the transition camera, plays a departure clip, raises the departure
 * event and waits until the level is reported as built or failed. It then plays an arrival clip,
 * gives the battle camera back and raises the arrival event. Errors in a step are logged and the
 * step is cut short, because the requester waits for both events. Inject must run before requests
 * can be heard.
 */
#include "game/battle/mission/ChunkTransitionController.h"

#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/containers/SceneInjector.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/types/VehicleMono.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game {
namespace {

constexpr const char* LogPrefix = "ChunkTransitionController: ";

// Tests the bit, so an environment that combines underwater with others counts as well.
bool HasUnderwater(LevelEnvironmentType environment) {
    return (static_cast<int32_t>(environment) & static_cast<int32_t>(LevelEnvironmentType::Underwater)) != 0;
}

// The flow waits on both events: a handler that throws must not keep the
// other event back.
void Raise(Core::ObservableEvent<>& event, const char* name) {
    // The error ends here and the transition goes on; only exceptions derived from std::exception
    // are caught.
    try {
        event.SafeInvoke();
    } catch (const std::exception& error) {
        kit::Log::Error(std::string(LogPrefix) + "a handler of " + name + " failed: " + error.what());
    }
}

} // namespace

void ChunkTransitionController::Inject(kit::DiContainer& container) {
    // Only the bus is required. The others may be null, and the code that uses them checks for
    // that.
    _bus = &container.Resolve<kit::SignalBus>();
    _missionSceneController = container.TryResolve<MissionSceneController>();
    _vehicleHandler = container.TryResolve<Weapons::VehicleHandler>();
    _playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _dataManager = container.TryResolve<Data::DataManager>();
    *_requestSubscription = _bus->Subscribe<ChunkTransitionRequestSignal>(
        [this](const ChunkTransitionRequestSignal& request) { OnTransitionRequest(request); });
    CreateVehicleModels(container);
}

// Makes one hidden transition model per vehicle blueprint, so a transition only has to switch the
// right one on. A blueprint whose model cannot be made is logged and gets an empty entry.
void ChunkTransitionController::CreateVehicleModels(kit::DiContainer& container) {
    _vehicles.clear();
    if (_vehicleHandler == nullptr) {
        return;
    }
    engine::PrefabRegistry& prefabs = engine::Engine::Require().Prefabs();
    engine::InstantiateParams params;
    // Without a holder the models are created with no parent.
    params.parent = _vehicleHolder ? _vehicleHolder->transform() : nullptr;
    for (const std::shared_ptr<Player::PlayerVehicleBlueprint>& blueprint : _vehicleHandler->Blueprints()) {
        const std::string& model = blueprint->ChunkVersion();
        Menus::VehicleMono* made = nullptr;
        if (model.empty() || !prefabs.Contains(model)) {
            kit::Log::Error(std::string(LogPrefix) + "the vehicle " + blueprint->Identifier() +
                            " has no transition model" + (model.empty() ? "" : " (no template " + model + ")"));
        } else if (engine::GameObject* copy = Core::SceneInjector::InstantiatePrefab(container, model, params)) {
            made = copy->GetComponent<Menus::VehicleMono>();
            if (made == nullptr) {
                kit::Log::Error(std::string(LogPrefix) + "the transition model " + model + " of " +
                                blueprint->Identifier() + " is no vehicle model");
                // The copy was already placed in the scene, so it has to be destroyed or it would
                // stay there unused.
                engine::Object::Destroy(copy);
            } else {
                // The model came from this blueprint; a template built in code
                // cannot name it.
                made->Info = blueprint.get();
                // Hidden until SetSubmarine finds that it is the player's vehicle.
                made->SetActive(false);
            }
        }
        // Also reached with null, which keeps the entries in step with the blueprints;
        // SetSubmarine skips the empty ones.
        _vehicles.emplace_back(made);
    }
}

void ChunkTransitionController::Start() {
    if (_missionSceneController != nullptr) {
        _mainCam = _missionSceneController->MissionCamera();
    }
    // The battle camera draws the play, so the transition camera stays off until a request comes.
    if (_transitionCam) {
        _transitionCam->gameObject()->SetActive(false);
    }
}

// The subscription goes first so that no new transition can begin; then the running ones are
// stopped, as their coroutines use this object's members.
void ChunkTransitionController::OnDestroy() {
    _requestSubscription->Dispose();
    _transitions->KillAll();
}

// Asks the scene controller again when the camera taken in Start is missing or gone. The result
// may be null, and the callers check it.
engine::Camera* ChunkTransitionController::MainCamera() const {
    if (!_mainCam && _missionSceneController != nullptr) {
        return _missionSceneController->MissionCamera();
    }
    return _mainCam.Get();
}

// Chooses the clip set by environment and vehicle, and returns the length of the clip started, or
// 0 if none was. SetSubmarine must have run before, since the choice looks at the current vehicle.
float ChunkTransitionController::PlayArrivalAnim(bool isUnderWater) {
    if (isUnderWater) {
        return PlayFrom(_arrivalAnimationsFromUnderwater, "arrival from underwater", true);
    }
    // As the vehicles were authored: one that can dive takes the ship clips
    // on the surface.
    const bool shipLike = _currentVehicle && _currentVehicle->Info != nullptr &&
                          HasUnderwater(_currentVehicle->Info->ObjectData().EnvironmentType);
    return shipLike ? PlayFrom(_arrivalAnimationsFromSurface_ship, "arrival from the surface (ship)", false)
                    : PlayFrom(_arrivalAnimationsFromSurface_sub, "arrival from the surface (submarine)", false);
}

float ChunkTransitionController::PlayDepartureAnim(bool isUnderWater) {
    if (isUnderWater) {
        return PlayFrom(_departureAnimationsFromUnderwater, "departure from underwater", true);
    }
    // The same choice as for the arrival, so a vehicle leaves and arrives with clips of one kind.
    // Without a vehicle the other set is named, but PlayFrom then plays nothing.
    const bool shipLike = _currentVehicle && _currentVehicle->Info != nullptr &&
                          HasUnderwater(_currentVehicle->Info->ObjectData().EnvironmentType);
    return shipLike ? PlayFrom(_departureAnimationsFromSurface_ship, "departure from the surface (ship)", false)
                    : PlayFrom(_departureAnimationsFromSurface_sub, "departure from the surface (submarine)", false);
}

// Starts a random clip of the set and returns its length, which the transition waits for. If there
// is no vehicle or no clip it logs that and returns 0, so the flow moves on without a pause.
float ChunkTransitionController::PlayFrom(const Clips& set, const char* setName, bool isUnderWater) {
    if (_underwaterVFX) {
        // Set before the checks below, so the effect fits the environment even when the clip is
        // skipped.
        _underwaterVFX->SetActive(isUnderWater);
    }
    if (!_currentVehicle) {
        kit::Log::Error(std::string(LogPrefix) + "no transition model is shown; the " + setName + " is skipped");
        return 0.0f;
    }
    if (set.empty()) {
        kit::Log::Error(std::string(LogPrefix) + "the clip set of the " + setName + " is empty; it is skipped");
        return 0.0f;
    }
    const int index = kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(set.size()));
    // A clip that is gone throws here, and the step ends with that error.
    engine::AnimationClip& clip = *set[static_cast<size_t>(index)];
    _animation->Stop();
    _animation->clip = &clip;
    _animation->Play();
    // Clips of one set may differ in length, so the wait follows the clip that was picked.
    return clip.length;
}

// Shows the model of the player's vehicle and hides the others. The vehicle initialised for the
// battle decides; only when it is missing or has no identifier does the saved selection count.
void ChunkTransitionController::SetSubmarine() {
    std::string id;
    const Player::PlayerVehicleBlueprint* current =
        _playerVehicleInitializationHandler != nullptr ? _playerVehicleInitializationHandler->PlayerVehicleBp : nullptr;
    if (current != nullptr && !current->Identifier().empty()) {
        id = current->Identifier();
    } else if (_dataManager != nullptr) {
        if (const Data::VehicleData* vehicles = _dataManager->Find<Data::VehicleData>()) {
            id = vehicles->SelectedVehicleId.value_or("");
        }
    }
    // Cleared first, so that a vehicle without a model does not leave the one from an earlier
    // transition in place.
    _currentVehicle = nullptr;
    for (const engine::Ref<Menus::VehicleMono>& model : _vehicles) {
        if (!model) {
            continue;
        }
        // An empty identifier matches nothing: all models are hidden, and PlayFrom later reports
        // that none is shown.
        const bool shown = !id.empty() && model->Id() == id;
        model->SetActive(shown);
        if (shown) {
            _currentVehicle = model.Get();
        }
    }
}

// Takes over how the battle camera fills its background, so the picture does not jump when the
// cameras change places.
void ChunkTransitionController::UpdateTransitionCamera() {
    engine::Camera* battle = MainCamera();
    if (battle == nullptr || !_transitionCam) {
        return;
    }
    _transitionCam->clearFlags = battle->clearFlags;
    _transitionCam->backgroundColor = battle->backgroundColor;
}

void ChunkTransitionController::SetTransitionCameraActive() {
    UpdateTransitionCamera();
    if (_transitionCam) {
        _transitionCam->gameObject()->SetActive(true);
    }
    if (engine::Camera* battle = MainCamera()) {
        battle->gameObject()->SetActive(false);
    }
    // Picks the vehicle anew for each transition. This has to come before the departure clip,
    // which is chosen by the current vehicle.
    SetSubmarine();
    if (_vehicleHolder) {
        _vehicleHolder->SetActive(true);
    }
}

// Undoes SetTransitionCameraActive. It hides the holder but leaves the chosen model active below
// it, as the next transition picks again.
void ChunkTransitionController::SetPlayCameraActive() {
    if (_transitionCam) {
        _transitionCam->gameObject()->SetActive(false);
    }
    if (engine::Camera* battle = MainCamera()) {
        battle->gameObject()->SetActive(true);
    }
    if (_vehicleHolder) {
        _vehicleHolder->SetActive(false);
    }
}

// Starts the coroutine and returns at once; the requester learns of the progress through the two
// events.
void ChunkTransitionController::OnTransitionRequest(const ChunkTransitionRequestSignal& request) {
    // Equality, not the flag: an area that is underwater and something else
    // leaves and arrives as a surface one here.
    _transitions->Run(Transition(request.DepartureCompleted, request.ArrivalCompleted,
                                 request.OriginEnvironmentType == LevelEnvironmentType::Underwater,
                                 request.DestinationEnvironmentType == LevelEnvironmentType::Underwater),
                      "ChunkTransitionController.Transition");
}

// The events are taken as shared pointers by value, so they outlive the request signal, which may
// be gone after the first wait.
kit::Task<> ChunkTransitionController::Transition(std::shared_ptr<Core::ObservableEvent<>> departureCompleted,
                                                  std::shared_ptr<Core::ObservableEvent<>> arrivalCompleted,
                                                  bool fromUnderwater, bool toUnderwater) {
    float length = 0.0f;
    try {
        SetTransitionCameraActive();
        length = PlayDepartureAnim(fromUnderwater);
    } catch (const std::exception& error) {
        kit::Log::Error(std::string(LogPrefix) + "the departure failed: " + error.what());
        // A failed departure is given no time, but the steps below still run and the requester
        // still hears of it.
        length = 0.0f;
    }
    co_await kit::Delay(length);

    // The next chunk is built once the flow has heard of the departure; the
    // answer is listened for before it can come.
    auto built = std::make_shared<int>(0); // 1 built, -1 failed
    // Listening ends with this object, also when the coroutine is stopped in the middle of the
    // wait.
    kit::CompositeDisposable listeners;
    // The first answer wins: once the value is 1 or -1, a later signal leaves it alone. The value
    // is shared with the handlers, not borrowed from the coroutine.
    listeners.Add(_bus->Subscribe<LevelLoadCompleteSignal>([built] {
        if (*built == 0) {
            *built = 1;
        }
    }));
    listeners.Add(_bus->Subscribe<LevelLoadFailedSignal>([built] {
        if (*built == 0) {
            *built = -1;
        }
    }));
    Raise(*departureCompleted, "DepartureCompleted");
    auto answered = [built] { return *built != 0; };
    // If the level was built inside the departure event's handlers, the answer is already there.
    // Otherwise this waits without a time limit for one of the two signals.
    co_await kit::WaitUntil(answered);
    // Later level loads are no concern of this transition.
    listeners.Clear();

    if (*built < 0) {
        // The flow gives the mission up; the battle camera must not stay off
        // for the next one.
        SetPlayCameraActive();
        // Raised without an arrival clip, since a requester waiting for the arrival would
        // otherwise wait on after the failed load.
        Raise(*arrivalCompleted, "ArrivalCompleted");
        co_return;
    }

    try {
        // Copied a second time because the new chunk can have given the battle camera another
        // background.
        UpdateTransitionCamera();
        length = PlayArrivalAnim(toUnderwater);
    } catch (const std::exception& error) {
        kit::Log::Error(std::string(LogPrefix) + "the arrival failed: " + error.what());
        length = 0.0f;
    }
    // The transition camera stays on until the arrival clip has run its length.
    co_await kit::Delay(length);

    try {
        SetPlayCameraActive();
    } catch (const std::exception& error) {
        kit::Log::Error(std::string(LogPrefix) + "the battle camera could not be given back: " + error.what());
    }
    // Comes last, when the battle camera has been switched back, and is reached even if that step
    // threw.
    Raise(*arrivalCompleted, "ArrivalCompleted");
}

} // namespace Game
