/*
 * Hands the blur amount and the atlas size to the shader as vertex data. Awake puts the shared
 * blur material on the graphic, SetEffectAmount marks the vertices dirty, and the rebuild that
 * follows calls ModifyMesh to write the values.
 */
#include "game/core/services/UIBlurHandler.h"

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/services/GraphicMesh.h"
#include "game/core/services/SharedUIMaterial.h"
#include "game/core/services/SpritePacking.h"
#include "game/core/services/UIEffectsHelper.h"
#include "game/core/services/VertexHelper.h"
#include "kit/core/Log.h"

namespace Game::Core {

void UIBlurHandler::Awake() {
    BaseMeshEffect::Awake();
    if (engine::Graphic* g = graphic()) {
        GraphicMesh::Of(*g).material = SharedUIMaterial::GetUIBlurMaterial();
    }
    _image = GetComponent<engine::Image>();
}

void UIBlurHandler::SetEffectAmount(float amount) {
    _effectAmount = amount;
    SetVerticesDirty();
}

void UIBlurHandler::ModifyMesh(VertexHelper& vh) {
    // Null without an image as well as for an unpacked sprite; both end in the warning below.
    engine::Texture* atlas = _image ? SpritePacking::AtlasOf(_image->sprite()) : nullptr;
    if (atlas) {
        _atlasSize = engine::Vector2(static_cast<float>(atlas->width), static_cast<float>(atlas->height));
    } else {
        // The size of an earlier rebuild stays.
        kit::Log::Warning("Sprite was not packed.");
    }
    auto& pool = UIEffectsHelper::VertexListPool();
    std::unique_ptr<UIEffectsHelper::VertexList> list = pool.Pop();
    vh.GetUIVertexStream(*list);
    const float amount = EffectAmount();
    for (UIVertex& vertex : *list) {
        // Only z and w are written, since x and y carry the sprite coordinates.
        vertex.uv0.z = amount;
        vertex.uv0.w = 0.0f;
        vertex.uv2 = engine::Vector4(_atlasSize, 0.0f, 0.0f);
    }
    // The stream is appended, so without this the unmodified mesh would stay beside the new one.
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    pool.Push(std::move(list));
}

} // namespace Game::Core
