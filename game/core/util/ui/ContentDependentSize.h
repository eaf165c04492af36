#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Game::Core {

// Sizes a rectangle along one axis to the number of items under a parent:
// margin + itemSize * count * itemSizeScale + separation * (count - 1).
class ContentDependentSize : public engine::MonoBehaviour {
public:
    // Its own rectangle and transform when empty.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Transform> contentParent;
    float margin = 0.0f;
    float itemSize = 0.0f;
    float itemSizeScale = 1.0f;
    float separation = 0.0f;
    bool horizontal = false;
    // Count only children whose own switch is on.
    bool onlyActive = false;

    void Resize();

protected:
    void OnEnable() override { Resize(); }
};

} // namespace Game::Core
