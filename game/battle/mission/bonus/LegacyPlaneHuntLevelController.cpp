/*
 * Turns each unit destroyed during the level into a reward signal that carries the place where it
 * went down. The subscription is taken at the level load and lasts until the level's end or the
 * controller's disposal. The reward panel opens at the load and closes at the end, while disposal
 * leaves it alone.
 */
#include "game/battle/mission/bonus/LegacyPlaneHuntLevelController.h"

#include "engine/scene/Transform.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/types/ICoreBonusRewardPanel.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/ui/UIManager.h"
#include "kit/signals/SignalBus.h"

namespace Game {

LegacyPlaneHuntLevelController::LegacyPlaneHuntLevelController() = default;

LegacyPlaneHuntLevelController::~LegacyPlaneHuntLevelController() = default;

void LegacyPlaneHuntLevelController::OnLevelLoadRequested() {
    if (_uiManager != nullptr) {
        _uiManager->TryOpen<Core::UI::ICoreBonusRewardPanel>();
    }
    _unitDestroyedHandle =
        _signalBus->Subscribe<Weapons::IUnitDestroyedSignal>([this](const Weapons::IUnitDestroyedSignal& signal) {
            // A signal without a receiver, or a receiver without a transform, gives no position
            // for the reward to start from, so nothing is fired.
            Units::IGameUnit* unit = signal.Receiver();
            engine::Transform* transform = unit != nullptr ? unit->Transform() : nullptr;
            if (transform == nullptr) {
                return;
            }
            // The panel turns it into the reward's fly-out from where the
            // unit went down.
            _signalBus->Fire(CoreSignals::BonusMissionPlaneDestroyedSignal(transform->position()));
        });
}

void LegacyPlaneHuntLevelController::OnLevelEnded() {
    _unitDestroyedHandle.Dispose();
    if (_uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::ICoreBonusRewardPanel>();
    }
}

void LegacyPlaneHuntLevelController::OnDisposed() {
    _unitDestroyedHandle.Dispose();
}

} // namespace Game
