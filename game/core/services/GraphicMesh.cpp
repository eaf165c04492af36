/*
 * Turns a graphic into triangles: a quad made from it passes through the object's mesh effects and
 * is then written to the stored list.
 */
#include "game/core/services/GraphicMesh.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/services/BaseMeshEffect.h"
#include "game/core/services/VertexHelper.h"

namespace Game::Core {

GraphicMesh& GraphicMesh::Of(const engine::Graphic& graphic) {
    engine::GameObject* object = graphic.gameObject();
    if (auto* mesh = object->GetComponent<GraphicMesh>()) {
        return *mesh;
    }
    return *object->AddComponent<GraphicMesh>();
}

void GraphicMesh::Rebuild() {
    const auto* graphic = GetComponent<engine::Graphic>();
    if (!graphic) {
        return;
    }
    VertexHelper vh = VertexHelper::QuadFor(*graphic);
    // Each effect receives what the one before it left, so the order of the components can change
    // the result.
    for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>()) {
        effect->ModifyMesh(vh);
    }
    vh.GetUIVertexStream(_triangles);
    ++_rebuilds;
}

} // namespace Game::Core
