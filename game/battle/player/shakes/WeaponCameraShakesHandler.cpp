/*
 * Turns shots fired during a level into camera shakes, taking the impulse from the blueprint
 * registered for the gun that fired. Two groups of subscriptions keep two lifetimes apart: the
 * scene group hears level start and unload from construction until Dispose, and the level group
 * holds the shot listener, which a level start adds and an unload request removes. A shot that
 * cannot be traced to a gun with a blueprint is ignored.
 */
#include "game/battle/player/shakes/WeaponCameraShakesHandler.h"

#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/CameraShakeHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {

WeaponCameraShakesHandler::WeaponCameraShakesHandler(kit::DiContainer& container)
    : WeaponCameraShakesHandler(container.Resolve<kit::SignalBus>(), container.Resolve<Weapons::GunHandler>(),
                                container.Resolve<CameraShakeHandler>()) {}

WeaponCameraShakesHandler::WeaponCameraShakesHandler(kit::SignalBus& signalBus, const Weapons::GunHandler& gunHandler,
                                                     CameraShakeHandler& cameraShakeHandler)
    : _signalBus(&signalBus), _gunHandler(&gunHandler), _cameraShakeHandler(&cameraShakeHandler) {
    // Subscribed in the constructor, so the handler must exist before the level start is fired, or
    // that level's shots go unheard.
    _sceneSubscriptions.Add(
        _signalBus->Subscribe<LevelStartedSignal>(this, &WeaponCameraShakesHandler::OnLevelStarted));
    _sceneSubscriptions.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>(this, &WeaponCameraShakesHandler::OnLevelUnloadRequest));
}

WeaponCameraShakesHandler::~WeaponCameraShakesHandler() { Dispose(); }

void WeaponCameraShakesHandler::OnLevelStarted(const LevelStartedSignal& signal) {
    static_cast<void>(signal);
    // Cleared first so that a second start with no unload between them replaces the shot listener;
    // otherwise two starts and one shot would shake twice.
    _levelSubscriptions.Clear();
    _levelSubscriptions.Add(
        _signalBus->Subscribe<Weapons::PlayerFiredSignal>(this, &WeaponCameraShakesHandler::OnPlayerFired));
}

void WeaponCameraShakesHandler::OnPlayerFired(const Weapons::PlayerFiredSignal& signal) {
    Weapons::IGun* gun = signal.GunController != nullptr ? signal.GunController->ControlledGun() : nullptr;
    Weapons::GunBlueprint* blueprint = nullptr;
    // The tests run in this order because the identifier can be read only once the gun is known,
    // and the blueprint only once the lookup has filled it.
    if (gun == nullptr || !_gunHandler->TryGetBlueprint(gun->Identifier(), blueprint) || blueprint == nullptr) {
        return;
    }
    // A gun without a transform still shakes the camera, from the origin (0, 0, 0).
    engine::Transform* place = gun->Transform();
    _cameraShakeHandler->Shake(blueprint->FireImpulseDefinition,
                               place != nullptr ? place->position() : engine::Vector3(0.0f), 1.0f);
}

void WeaponCameraShakesHandler::OnLevelUnloadRequest(const LevelUnloadRequestSignal& signal) {
    static_cast<void>(signal);
    _levelSubscriptions.Clear();
}

void WeaponCameraShakesHandler::Dispose() {
    // The subscriptions call back into this object, so both groups must be emptied before it goes;
    // the destructor therefore comes here too.
    _sceneSubscriptions.Clear();
    _levelSubscriptions.Clear();
}

} // namespace Game::Player
