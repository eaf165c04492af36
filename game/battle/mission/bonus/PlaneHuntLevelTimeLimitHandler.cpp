/*
 * Runs the countdown of a plane hunt and turns damage to the player into lost time. Initialize
 * sets the clock, opens the panel and hooks into the damage stream. From then on both the frame
 * tick and OnHealthOperation take time off through UpdateTime, so either can be the one that ends
 * the level. Dispose undoes the hook and the panel.
 */
#include "game/battle/mission/bonus/PlaneHuntLevelTimeLimitHandler.h"

#include <algorithm>
#include <memory>

#include "game/battle/hud/types/IPlaneHuntevelInfoScreen.h"
#include "game/battle/hud/types/TimeLimitedBonusLevelInfoPanelProperties.h"
#include "game/battle/mission/types/PlaneHuntLevelFinishRequest.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::PlaneHuntScaledData;

PlaneHuntLevelTimeLimitHandler::PlaneHuntLevelTimeLimitHandler() = default;

// The hook's callback captures this, so it must not outlive the handler.
PlaneHuntLevelTimeLimitHandler::~PlaneHuntLevelTimeLimitHandler() {
    _eventHandles.Dispose();
}

void PlaneHuntLevelTimeLimitHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _ownershipHandler = container.TryResolve<Weapons::OwnershipHandler>();
    _streamProvider = container.TryResolve<Weapons::IPreHealthOperationStreamProvider>();
    _uiManager = container.TryResolve<Core::UIManager>();
}

void PlaneHuntLevelTimeLimitHandler::Initialize(PlaneHuntScaledData levelScaledData) {
    _levelScaledData = levelScaledData;
    _remainingTime = levelScaledData.LevelDuration;
    _finished = false;
    if (_uiManager != nullptr) {
        _hasInfoScreen = _uiManager->TryOpen<Core::UI::IPlaneHuntevelInfoScreen>(
            std::make_shared<Core::UI::TimeLimitedBonusLevelInfoPanelProperties>(levelScaledData.LevelDuration),
            _infoScreen);
    }
    if (_streamProvider == nullptr) {
        kit::Log::Error("The plane hunt has no damage system; hits on the player are not turned into lost time");
        return;
    }
    // Last of all the hooks, so that what the others made of the hit is what
    // costs the time.
    _eventHandles.Add(
        _streamProvider->Subscribe([this](const Weapons::IHealthOperationInfo& info) { OnHealthOperation(info); },
                                   Weapons::HealthOperationPriorities::Absolute));
}

void PlaneHuntLevelTimeLimitHandler::UpdateTime(float deltaTime) {
    _remainingTime -= deltaTime;
    // The panel can be closed by others, so it is checked for being open before the kept pointer
    // is used.
    if (_hasInfoScreen && _infoScreen != nullptr && _uiManager->IsOpen<Core::UI::IPlaneHuntevelInfoScreen>()) {
        _infoScreen->UpdateRemainingTime(std::max(0.0f, _remainingTime));
    }
    // The flag is set and the hook dropped before the signal goes out, because a listener may end
    // the level and dispose this handler during Fire. Nothing may touch the members after it.
    if (_remainingTime <= 0.0f && !_finished) {
        _finished = true;
        _eventHandles.Clear();
        _signalBus->Fire(PlaneHuntLevelFinishRequest{});
    }
}

void PlaneHuntLevelTimeLimitHandler::OnHealthOperation(const Weapons::IHealthOperationInfo& info) {
    Weapons::IHealthOperationData* data = info.OperationData();
    Weapons::IHaveHealthPoints* receiver = info.Receiver();
    // Damage is a negative amount; healing and hits already reduced to 0 pass through unchanged.
    if (data == nullptr || receiver == nullptr || data->Amount() >= 0 || _ownershipHandler == nullptr) {
        return;
    }
    if (!_ownershipHandler->IsOwnedBy(Weapons::OwnerRef::KeyOf(receiver),
                                      Player::PlayerConstants::PlayerOwnershipKey)) {
        return;
    }
    // Read before the amount is zeroed. An amount of -20 at 0.5 seconds a point takes 10 seconds
    // off the clock. The hit is cancelled before UpdateTime, so even the one that ends the level
    // does no harm.
    const float damage = -static_cast<float>(data->Amount());
    data->SetAmount(0);
    UpdateTime(_levelScaledData.TimeReductionPerDamage * damage);
}

// The reset fields make a second call harmless: the panel is closed only if Initialize opened it.
void PlaneHuntLevelTimeLimitHandler::Dispose() {
    _eventHandles.Clear();
    if (_hasInfoScreen && _uiManager != nullptr) {
        _uiManager->TryClose<Core::UI::IPlaneHuntevelInfoScreen>();
    }
    _hasInfoScreen = false;
    _infoScreen = nullptr;
}

} // namespace Game
