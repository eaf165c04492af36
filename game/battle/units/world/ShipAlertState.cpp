/*
 * Raises a ship's forces for the length of a torpedo alert and puts them back when a timed
 * sequence ends. The constructor fixes both pairs of forces and decides once whether an alert may
 * touch the speed at all. ActivateAlert drops a running sequence, writes the raised forces through
 * the unit and starts a new sequence, whose callback runs EndAlert. That restores the forces and
 * then calls the caller's end action.
 */
#include "game/battle/units/world/ShipAlertState.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/core/Log.h"
#include "kit/tween/Tweens.h"

namespace Game::Units {
namespace {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// The section once the configuration has started; its defaults before.
const CoreGameConfiguration& CoreConfig() {
    // Static, because the function returns a reference that must outlive the call.
    static const CoreGameConfiguration defaults{};
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? config->Get<CoreGameConfiguration>() : defaults;
}

// Before the configuration has started this answers false, which lets an alert change the speed.
bool IsMovementScalingEnabled(Core::MissionProgressType progressType) {
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return false;
    }
    return config->Get<CoreGameplayDifficultyConfiguration>()
        .GetDeserialized()
        .enemyUnitMovementScalingConfiguration.GetMovementScaleData(progressType)
        .IsEnabled;
}

} // namespace

// The products are taken once, here: with multipliers of 2, forces of 6 and 32 become 12 and 64.
ShipAlertState::ShipAlertState(ShipGameUnit& unit, float forwardForce, float turningForce)
    : _unit(unit), _originalForwardForce(forwardForce), _originalTurningForce(turningForce),
      _modifiedForwardForce(CoreConfig().TorpedoSensorForwardForceMultiplier * forwardForce),
      _modifiedTurningForce(turningForce * CoreConfig().TorpedoSensorTurnSpeedMultiplier) {
    // Without a mission context, manager or mission config the flag stays false, and an alert then
    // only runs its timer.
    MissionManager* missionManager = nullptr;
    if (Core::PKSceneContext::HasContext(Core::SceneContextType::Mission) &&
        Core::PKSceneContext::TryResolveUsingDi<MissionManager>(Core::SceneContextType::Mission, missionManager) &&
        missionManager != nullptr && missionManager->CurrentMissionConfig) {
        _shouldChangeSpeed = !IsMovementScalingEnabled(missionManager->CurrentMissionConfig->MissionProgressType);
    }
}

ShipAlertState::~ShipAlertState() {
    // The sequence's callback captures this, so it must not fire after the object is gone.
    if (_alertSequence) {
        _alertSequence->Kill();
    }
}

void ShipAlertState::ActivateAlert(std::function<void()> onAlertEnded) {
    if (_alertSequence) {
        _alertSequence->Kill();
        _alertSequence.reset();
    }
    if (_shouldChangeSpeed) {
        _unit.SetSpeed(_modifiedForwardForce, _modifiedTurningForce);
    }
    kit::Log::Info(">>>>> " + _unit.gameObject()->name() + " alert state started");
    auto end = [this, onAlertEnded = std::move(onAlertEnded)] { EndAlert(onAlertEnded); };
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.AppendInterval(CoreConfig().TorpedoSensorAlertDuration).AppendCallback(std::move(end));
    _alertSequence = sequence;
}

void ShipAlertState::EndAlert(const std::function<void()>& onAlertEnded) {
    if (_shouldChangeSpeed) {
        _unit.SetSpeed(_originalForwardForce, _originalTurningForce);
    }
    // Copied first: forgetting the sequence may drop the callback that holds it.
    const std::function<void()> ended = onAlertEnded;
    if (_alertSequence) {
        _alertSequence->Kill();
        _alertSequence.reset();
    }
    kit::Log::Info(_unit.gameObject()->name() + " alert state ended <<<<<");
    // Runs last, when the speed is back and IsRunning is already false, so the action may start a
    // new alert.
    if (ended) {
        ended();
    }
}

} // namespace Game::Units
