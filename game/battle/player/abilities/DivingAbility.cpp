/*
 * Runs a dive as one sequence: hook into the damage system, move down, wait, move up, clean up.
 * UseAbility keeps the record and settings in members, because the hook and the movement steps
 * read them later. Each step answers false when cancelled, and from the subscription on every
 * outcome leaves through ExitAbility, which ends the hook. Two members link the steps: _isDiving
 * tells the exit whether the vehicle still has to be raised, and _originalYPos holds the height to
 * return to.
 */
#include "game/battle/player/abilities/DivingAbility.h"

#include <exception>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/abilities/DivingAbilityData.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/data/config/sections/abilities/DivingAbilityConfigData.h"
#include "kit/core/Log.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/TweenTasks.h"

namespace Game::Player {

using Pellan::PellanKeltaIntegration::Load::DivingAbilityConfigData;

kit::Task<bool> DivingAbility::UseAbility(std::shared_ptr<IAbilityData> abilityData,
                                          std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                                          kit::CancellationToken cancellationToken) {
    _divingAbilityData = std::dynamic_pointer_cast<DivingAbilityData>(abilityData);
    _divingAbilityConfigData = std::dynamic_pointer_cast<const DivingAbilityConfigData>(abilityConfigData);
    // The casts give null for a missing record as well as for one of another ability, so a single
    // test covers both.
    if (!_divingAbilityData || !_divingAbilityConfigData) {
        co_return false;
    }
    Weapons::IPreHealthOperationStreamProvider* hooks = _divingAbilityData->PreHealthOperationStreamProvider;
    // These are checked before subscribing, since the hook uses the ownership handler without a
    // test of its own. A missing camera controller is left to Dive, which answers false for it.
    if (hooks == nullptr || _divingAbilityData->OwnershipHandler == nullptr ||
        _divingAbilityData->PlayerVehicleInitializationHandler == nullptr) {
        kit::Log::Error("The diving ability has no damage system or player vehicle to dive with; nothing dives");
        co_return false;
    }
    // Subscribed before the descent, so protection starts as soon as the vehicle counts as
    // underwater, even in the middle of the move.
    _damageMitigationHandle = hooks->Subscribe(
        [this](const Weapons::IHealthOperationInfo& info) { OnPreHealthOperation(info); }, ImmunityPriority);

    const bool dived = co_await Dive(cancellationToken);
    if (!dived) {
        co_return ExitAbility(true);
    }
    // The stay is counted from the end of the descent, so the time under way comes on top of
    // DiveDuration.
    const bool waited = co_await Wait(_divingAbilityConfigData->DiveDuration, cancellationToken);
    if (!waited) {
        co_return ExitAbility(true);
    }
    const bool resurfaced = co_await ReSurface(cancellationToken);
    co_return ExitAbility(!resurfaced);
}

void DivingAbility::OnPreHealthOperation(const Weapons::IHealthOperationInfo& info) const {
    Weapons::IHealthOperationData* data = info.OperationData();
    Weapons::IHaveHealthPoints* receiver = info.Receiver();
    if (data == nullptr || receiver == nullptr || !_divingAbilityData) {
        return;
    }
    const Weapons::PlayerVehicleInitializationHandler* vehicle = _divingAbilityData->PlayerVehicleInitializationHandler;
    // The depth is tested for each operation, so the hook changes nothing while the vehicle is
    // still, or again, above water.
    if (vehicle == nullptr || vehicle->VehicleEnvironmentType() != LevelEnvironmentType::Underwater) {
        return;
    }
    if (_divingAbilityData->OwnershipHandler->IsOwnedBy(Weapons::OwnerRef::KeyOf(receiver),
                                                        PlayerConstants::PlayerOwnershipKey)) {
        // The operation is not stopped, only its amount is set to 0.
        data->SetAmount(0);
    }
}

engine::Transform* DivingAbility::VehicleTransform() const {
    const Weapons::PlayerVehicleInitializationHandler* vehicle =
        _divingAbilityData ? _divingAbilityData->PlayerVehicleInitializationHandler : nullptr;
    // Looked up anew on each call, so a vehicle that goes away during the dive gives null instead
    // of a stale transform.
    return vehicle != nullptr && vehicle->PlayerVehicle != nullptr ? vehicle->PlayerVehicle->Transform() : nullptr;
}

kit::Task<bool> DivingAbility::Dive(kit::CancellationToken token) {
    Game::VirtualCameraController* cameras = _divingAbilityData->VirtualCameraController;
    VirtualCamera* camera = cameras != nullptr ? cameras->ActiveCamera() : nullptr;
    engine::Transform* vehicle = VehicleTransform();
    if (camera == nullptr || vehicle == nullptr) {
        co_return false;
    }
    _isDiving = true;
    // Has to be read before the move starts; both ReSurface and ExitAbility bring the vehicle back
    // to this height.
    _originalYPos = vehicle->position().y;
    // Deep enough that the gun's camera, above the vehicle, goes under too.
    const float targetY = _originalYPos - 2.0f * camera->transform()->position().y;
    const bool moved = co_await DoPosition(vehicle, targetY, token);
    co_return moved;
}

kit::Task<bool> DivingAbility::Wait(float seconds, kit::CancellationToken token) {
    try {
        const bool cancelled =
            co_await kit::Delay(static_cast<double>(seconds), kit::DelayType::Realtime, token).SuppressCancellationThrow();
        co_return !cancelled;
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("The dive's stay at depth ended early: ") + error.what());
    }
    co_return false;
}

kit::Task<bool> DivingAbility::ReSurface(kit::CancellationToken token) {
    // Cleared before the move up begins. If that move's wait is cancelled, the tween carries on to
    // the surface and ExitAbility does not start a second one.
    _isDiving = false;
    engine::Transform* vehicle = VehicleTransform();
    // With no vehicle left there is nothing to raise, and this counts as a finished surfacing, not
    // a cancelled one.
    if (vehicle == nullptr) {
        co_return true;
    }
    const bool moved = co_await DoPosition(vehicle, _originalYPos, token);
    co_return moved;
}

kit::Task<bool> DivingAbility::DoPosition(engine::Transform* transform, float targetY, kit::CancellationToken token) {
    // The tween is kept in a member because it can outlast a cancelled wait, and ExitAbility needs
    // it to stop a descent still in progress.
    _transitionTween = engine::TransformTweens::DOMoveY(transform, targetY, _divingAbilityConfigData->TransitionDuration);
    const bool cancelled =
        co_await kit::WaitForTween(_transitionTween, token, kit::TweenCancelBehaviour::LeaveRunning)
            .SuppressCancellationThrow();
    co_return !cancelled;
}

bool DivingAbility::ExitAbility(bool isCancelled) {
    // Immunity ends here, before any move back up, so a vehicle raised by a cancelled dive can be
    // hurt on its way.
    _damageMitigationHandle.Dispose();
    engine::Transform* vehicle = VehicleTransform();
    if (_isDiving && vehicle != nullptr) {
        // The move down may still run: left to it, it would fight the way up.
        if (_transitionTween.IsActive()) {
            _transitionTween.Kill();
        }
        // Nobody waits for this move: the use answers at once while the vehicle is still rising.
        // It runs without the cancelled token.
        _transitionTween = engine::TransformTweens::DOMoveY(vehicle, _originalYPos,
                                                            _divingAbilityConfigData->TransitionDuration);
    }
    return !isCancelled;
}

} // namespace Game::Player
