/*
 * Measures a list by counting the direct children of its parent. The size is set on enable and on
 * each Resize call, so children added later need another call.
 */
#include "game/core/util/ui/ContentDependentSize.h"

#include "engine/scene/GameObject.h"

namespace Game::Core {

void ContentDependentSize::Resize() {
    engine::RectTransform* rect =
        rectTransform ? rectTransform.Get() : dynamic_cast<engine::RectTransform*>(transform());
    engine::Transform* parent = contentParent ? contentParent.Get() : transform();
    if (!rect || !parent) {
        return;
    }
    int count = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (!onlyActive || parent->GetChild(i)->gameObject()->activeSelf()) {
            ++count;
        }
    }
    // With no children the separation term is negative: margin 10 and separation 4 give 6.
    const float size =
        margin + itemSize * static_cast<float>(count) * itemSizeScale + separation * static_cast<float>(count - 1);
    rect->SetSizeWithCurrentAnchors(
        horizontal ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical, size);
}

} // namespace Game::Core
