#pragma once

#include <functional>
#include <optional>

#include "kit/tween/Sequence.h"

namespace Game::Units {

class ShipGameUnit;

// A ship's torpedo alert: for a fixed time of game time the ship may sail
// faster (only where the enemy movement scaling is off for the mission; with
// it on, the torpedo dodge owns the speed), then it gets back the forces it
// had when it registered. A new alert restarts the time; the earlier alert's
// end action is dropped.
class ShipAlertState {
public:
    ShipAlertState(ShipGameUnit& unit, float forwardForce, float turningForce);
    ~ShipAlertState();
    ShipAlertState(const ShipAlertState&) = delete;
    ShipAlertState& operator=(const ShipAlertState&) = delete;

    void ActivateAlert(std::function<void()> onAlertEnded);

    bool ShouldChangeSpeed() const { return _shouldChangeSpeed; }
    bool IsRunning() const { return _alertSequence.has_value(); }

private:
    void EndAlert(const std::function<void()>& onAlertEnded);

    std::optional<kit::Sequence> _alertSequence;
    ShipGameUnit& _unit;
    float _originalForwardForce;
    float _originalTurningForce;
    float _modifiedForwardForce;
    float _modifiedTurningForce;
    bool _shouldChangeSpeed = false;
};

} // namespace Game::Units
