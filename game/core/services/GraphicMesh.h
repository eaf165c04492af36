#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiFwd.h"
#include "game/core/services/UIVertex.h"

namespace Game::Core {

// What the canvas would draw for the graphic on this object: its material
// and the triangles of its last mesh rebuild, after every mesh effect on the
// object has had its say (in component order). Rebuilds happen at once when
// something marks the vertices dirty; the headless canvas has no deferred
// pass. Added to a graphic's object on first use.
class GraphicMesh : public engine::MonoBehaviour {
public:
    static GraphicMesh& Of(const engine::Graphic& graphic);

    engine::Ref<engine::Material> material;

    void Rebuild();
    // Triangle list of the last rebuild.
    const std::vector<UIVertex>& Triangles() const { return _triangles; }
    int RebuildCount() const { return _rebuilds; }

private:
    std::vector<UIVertex> _triangles;
    int _rebuilds = 0;
};

} // namespace Game::Core
