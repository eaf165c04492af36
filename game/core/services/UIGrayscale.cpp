/*
 * Passes saturation and brightness to the button-effects shader in uv1. The setters only store a
 * value and mark the vertices dirty; ModifyMesh writes both values at the next rebuild.
 */
#include "game/core/services/UIGrayscale.h"

#include <memory>

#include "engine/ui/Graphic.h"
#include "game/core/services/GraphicMesh.h"
#include "game/core/services/SharedUIMaterial.h"
#include "game/core/services/UIEffectsHelper.h"
#include "game/core/services/VertexHelper.h"

namespace Game::Core {

void UIGrayscale::Awake() {
    BaseMeshEffect::Awake();
    if (engine::Graphic* g = graphic()) {
        GraphicMesh::Of(*g).material = SharedUIMaterial::GetButtonEffectsMaterial();
    }
}

void UIGrayscale::SetSaturationAmount(float amount) {
    _effectAmount = amount;
    SetVerticesDirty();
}

void UIGrayscale::SetBrightnessAmount(float amount) {
    _brightnessAmount = amount;
    SetVerticesDirty();
}

void UIGrayscale::ModifyMesh(VertexHelper& vh) {
    auto& pool = UIEffectsHelper::VertexListPool();
    std::unique_ptr<UIEffectsHelper::VertexList> list = pool.Pop();
    vh.GetUIVertexStream(*list);
    // Stored values of 0.7 and 2 give (0.7, 2, 0, 0), but (0, 1, 0, 0) while the component is
    // disabled.
    const engine::Vector4 values(EffectAmount(), BrightnessAmount(), 0.0f, 0.0f);
    for (UIVertex& vertex : *list) {
        vertex.uv1 = values;
    }
    // Must come before the append, or the old triangles would remain.
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    pool.Push(std::move(list));
}

} // namespace Game::Core
