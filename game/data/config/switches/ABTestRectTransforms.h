#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Places a UI element at its control or its test position and size. The
// values are authored in the scene: put the element where it belongs, then
// store it with SetControlValues or SetTestValues. Only x and y of the
// positions are used.
class ABTestRectTransforms final : public engine::MonoBehaviour {
public:
    void SetTarget(engine::RectTransform* target) { _transform = target; }

    void ActivateCohortSetting(bool isTest);
    void SetToTest();
    void SetToControl();
    // Authoring: keep the element's current anchored position (z as 0) and size.
    void SetTestValues();
    void SetControlValues();

private:
    void Apply(engine::Vector3 position, engine::Vector2 size);
    void Store(engine::Vector3& position, engine::Vector2& size) const;

    engine::Ref<engine::RectTransform> _transform;
    engine::Vector3 _controlPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 _testPosition{0.0f, 0.0f, 0.0f};
    engine::Vector2 _controlRectSize{0.0f, 0.0f};
    engine::Vector2 _testRectSize{0.0f, 0.0f};
};

} // namespace Pellan::PellanKeltaIntegration::Load
