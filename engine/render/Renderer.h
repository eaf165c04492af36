#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {

// Something that would be drawn with materials. `material()` gives this
// renderer its own copy of the shared material on first use (so changing it
// affects no other renderer); the copy goes with the renderer.
class Renderer : public Behaviour {
public:
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
    Material* material();
    // Enabled and on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    // The box around what it shows in its own space: the mesh of the mesh
    // filter on its object; an empty box at the origin without one.
    Bounds localBounds() const;
    // That box in the world: turned, scaled and moved with the transform (the
    // axis-aligned box around the turned one, so it grows under rotation).
    Bounds bounds() const;

protected:
    void OnDestroy() override;

private:
    std::vector<Ref<Material>> _materials;
    Transient<std::vector<Ref<Material>>> _ownInstances;
    // The mesh filter found last; looked up again once it is gone.
    mutable Transient<Ref<MeshFilter>> _filter;
};

class MeshRenderer : public Renderer {};

} // namespace engine
