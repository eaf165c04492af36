#pragma once

#include <limits>
#include <memory>

#include "engine/scene/SceneFwd.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Tween.h"

namespace Pellan::PellanKeltaIntegration::Load {
class DivingAbilityConfigData;
}

namespace Game::Player {

class DivingAbilityData;

// Takes the player's vehicle under water for the configured time and brings
// it back up. While the vehicle counts as underwater (its current gun and
// that gun's camera at a height of 0 or less, which the dive brings about),
// a hook of the damage system zeroes every health operation on the player's
// objects, damage and heals alike. The moves down and up take game time;
// the stay at depth is wall-clock time, so a paused game does not stretch
// it. A use that was cancelled (the level ending) answers false, as does
// one whose surfacing was cancelled: the hook ends at once, and a vehicle
// not yet surfacing eases back to where it started.
class DivingAbility final : public IAbility {
public:
    // After every hook of a lower priority, so nothing it runs before can
    // turn a zeroed operation back.
    static constexpr int ImmunityPriority = std::numeric_limits<int>::max() - 1;

    kit::Task<bool> UseAbility(std::shared_ptr<IAbilityData> abilityData,
                               std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                               kit::CancellationToken cancellationToken) override;

    // Each false when cancelled.
    kit::Task<bool> Dive(kit::CancellationToken token);
    // A wall-clock delay; false on cancellation or any error.
    static kit::Task<bool> Wait(float seconds, kit::CancellationToken token);
    kit::Task<bool> ReSurface(kit::CancellationToken token);
    // Moves the transform's height in game time and waits for it; a
    // cancellation ends the wait, not the move.
    kit::Task<bool> DoPosition(engine::Transform* transform, float targetY, kit::CancellationToken token);
    // Ends the hook and, when the vehicle has not begun to surface, eases it
    // back up; answers !isCancelled.
    bool ExitAbility(bool isCancelled);

private:
    void OnPreHealthOperation(const Weapons::IHealthOperationInfo& info) const;
    engine::Transform* VehicleTransform() const;

    std::shared_ptr<DivingAbilityData> _divingAbilityData;
    std::shared_ptr<const Pellan::PellanKeltaIntegration::Load::DivingAbilityConfigData> _divingAbilityConfigData;
    float _originalYPos = 0.0f;
    kit::Tween _transitionTween;
    kit::Disposable _damageMitigationHandle;
    bool _isDiving = false;
};

} // namespace Game::Player
