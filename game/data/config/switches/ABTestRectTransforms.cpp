/*
 * Switches a UI element between two stored placements and captures those placements from the
 * element itself. Apply and Store are mirror images that handle position and size as a pair, and
 * both work through the target, which must be set before any switch or capture.
 */
#include "game/data/config/switches/ABTestRectTransforms.h"

#include "engine/ui/RectTransform.h"

namespace Pellan::PellanKeltaIntegration::Load {

void ABTestRectTransforms::ActivateCohortSetting(bool isTest) {
    if (isTest) {
        SetToTest();
    } else {
        SetToControl();
    }
}

void ABTestRectTransforms::SetToTest() {
    Apply(_testPosition, _testRectSize);
}
void ABTestRectTransforms::SetToControl() {
    Apply(_controlPosition, _controlRectSize);
}
void ABTestRectTransforms::SetTestValues() {
    Store(_testPosition, _testRectSize);
}
void ABTestRectTransforms::SetControlValues() {
    Store(_controlPosition, _controlRectSize);
}

void ABTestRectTransforms::Apply(engine::Vector3 position, engine::Vector2 size) {
    _transform->SetAnchoredPosition(engine::Vector2(position.x, position.y));
    _transform->SetSizeDelta(size);
}

void ABTestRectTransforms::Store(engine::Vector3& position, engine::Vector2& size) const {
    const engine::Vector2 anchored = _transform->anchoredPosition();
    // The anchored position has no z; Apply ignores the 0 put here.
    position = engine::Vector3(anchored.x, anchored.y, 0.0f);
    size = _transform->sizeDelta();
}

} // namespace Pellan::PellanKeltaIntegration::Load
