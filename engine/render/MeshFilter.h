#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {

// Which mesh a renderer on the same object shows. `mesh()` gives this filter
// its own copy of the shared mesh on first use (so changing it touches no
// other object); the copy goes with the filter.
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return _sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _sharedMesh = mesh; }
    Mesh* mesh();

protected:
    void OnDestroy() override;

private:
    Ref<Mesh> _sharedMesh;
    Transient<Ref<Mesh>> _own;
};

} // namespace engine
