/*
 * Rebuilds the graphic's mesh at once whenever the effect is switched on or off, through the
 * GraphicMesh that is found on the object or added to it.
 */
#include "game/core/services/BaseMeshEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/services/GraphicMesh.h"

namespace Game::Core {

engine::Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<engine::Graphic>();
}

void BaseMeshEffect::OnEnable() {
    SetVerticesDirty();
}
void BaseMeshEffect::OnDisable() {
    SetVerticesDirty();
}

void BaseMeshEffect::SetVerticesDirty() {
    if (engine::Graphic* g = graphic()) {
        GraphicMesh::Of(*g).Rebuild();
    }
}

} // namespace Game::Core
