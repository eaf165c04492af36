/*
 * Gives a filter its private mesh copy on demand and destroys that copy with the filter.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    Mesh* shared = _sharedMesh.Get();
    if (!shared) {
        return nullptr;
    }
    // The copy also becomes the shared mesh, so later calls find the two equal and return it.
    // Setting another shared mesh makes them differ, which replaces the old copy.
    if (_own->Get() != shared) {
        Mesh* copy = Object::Create<Mesh>(*shared);
        copy->SetName(shared->name() + " Instance");
        if (*_own) {
            Object::Destroy(_own->Get());
        }
        *_own = copy;
        _sharedMesh = copy;
    }
    return _own->Get();
}

void MeshFilter::OnDestroy() {
    if (*_own) {
        Object::Destroy(_own->Get());
        *_own = nullptr;
    }
}

} // namespace engine
