/*
 * While active and given a target, Update sets the rotation afresh from the direction to that
 * target.
 */
#include "game/menus/common/UILookAt.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Rotations.h"
#include "engine/scene/Transform.h"

namespace Game::Menus {

void UILookAt::Awake() {
    if (!_source) {
        _source = transform();
    }
}

void UILookAt::Update() {
    const engine::Transform* target = _target.Get();
    if (!target || !_source || !_lookAtActive) {
        return;
    }
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 to = target->position();
    // Zero points along +x and angles grow counter-clockwise: from (100, 100) to (100, 300) is
    // atan2(200, 0), 90 degrees.
    const float angle = std::atan2(to.y - own.y, to.x - own.x) * engine::Mathf::Rad2Deg;
    transform()->SetRotation(engine::Rotations::Euler(0.0f, 0.0f, angle));
}

} // namespace Game::Menus
