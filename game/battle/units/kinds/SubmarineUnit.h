#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Units {

class ShipGameUnit;

// Makes the naval unit beside it dive and surface in a fixed cycle, one
// physics step at a time: down to minY below where it started at speedY,
// timeBelow seconds there, back up, timeAbove seconds at the surface, and
// again; the first dive starts at the first step. SubMerged tells when the
// hull goes below the water line (y = 0) or comes back above it. A
// destroyed ship stops where it is and the component goes.
class SubmarineUnit : public engine::MonoBehaviour {
public:
    SubmarineUnit();
    SubmarineUnit(const SubmarineUnit& other);
    ~SubmarineUnit() override;

    static constexpr const char* NoShipWarning = "No ShipGameUnit at Submarine!";

    // Relative to the start height.
    float minY = -13.0f;
    // Units per second.
    float speedY = 3.0f;
    float timeAbove = 7.0f;
    float timeBelow = 3.0f;

    Core::ObservableEvent<bool>& SubMerged() { return *_subMerged; }
    bool IsSubmerged() const { return _isSubmerged; }
    // -1 diving, +1 rising.
    int Direction() const { return _direction; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<ShipGameUnit> _ship;
    int _direction = -1;
    float _moveDelay = 0.0f;
    float _currentY = 0.0f;
    float _originY = 0.0f;
    float _minY = 0.0f;
    bool _isSubmerged = false;
    engine::Transient<Core::ObservableEvent<bool>> _subMerged;
};

} // namespace Game::Units
