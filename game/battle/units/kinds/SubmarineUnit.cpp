/*
 * Moves a ship down and up between its starting height and a depth below it, pausing at both ends.
 * Start fixes the two limits, and FixedUpdate advances the cycle until the ship is damaged.
 */
#include "game/battle/units/kinds/SubmarineUnit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/world/ShipGameUnit.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"

namespace Game::Units {

SubmarineUnit::SubmarineUnit() = default;
SubmarineUnit::SubmarineUnit(const SubmarineUnit& other) = default;
SubmarineUnit::~SubmarineUnit() = default;

void SubmarineUnit::Start() {
    _ship = GetComponent<ShipGameUnit>();
    if (!_ship) {
        kit::Log::Warning(NoShipWarning);
        engine::Object::Destroy(this);
        return;
    }
    _currentY = _originY = transform()->position().y;
    _minY = _originY + minY;
}

void SubmarineUnit::FixedUpdate() {
    if (!_ship) {
        return;
    }
    if (_ship->IsDamaged) {
        // Sunk where it is: the wreck's own sinking takes over.
        engine::Object::Destroy(this);
        // Cleared so that a further FixedUpdate before the removal takes effect returns at the
        // top.
        _ship = nullptr;
        return;
    }
    const kit::MainLoop* loop = kit::MainLoop::Current();
    const float step = loop ? loop->GetTime().deltaTime : 0.0f;
    if (_moveDelay > 0.0f) {
        _moveDelay -= step;
        return;
    }
    _currentY += step * speedY * static_cast<float>(_direction);
    // Clamped, so overshoot does not build up: a step to -13.04 with a limit of -13 ends at -13.
    if (_direction < 0 && _currentY <= _minY) {
        _currentY = _minY;
        _direction = 1;
        _moveDelay = timeBelow;
    } else if (_direction > 0 && _currentY >= _originY) {
        _currentY = _originY;
        _direction = -1;
        _moveDelay = timeAbove;
    }
    engine::Vector3 position = transform()->position();
    position.y = _currentY;
    transform()->SetPosition(position);
    const bool submerged = position.y < 0.0f;
    // Signals only a crossing of height 0, which itself counts as surfaced.
    if (submerged != _isSubmerged) {
        _isSubmerged = submerged;
        _subMerged->SafeInvoke(submerged);
    }
}

} // namespace Game::Units
