/*
 * Resolves a renderer's materials and bounds. The first entry of the material list serves as the
 * shared material; material() swaps it for a private copy and records that copy, so OnDestroy can
 * destroy what the renderer made and nothing else.
 */
#include "engine/render/Renderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Material* Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    // Only the first slot is replaced; further materials in the list stay.
    if (_materials.empty()) {
        _materials.emplace_back(material);
    } else {
        _materials.front() = material;
    }
}

Material* Renderer::material() {
    Material* shared = sharedMaterial();
    if (!shared) {
        return nullptr;
    }
    // A shared material that is already one of our copies is returned as it is; otherwise every
    // call would copy the copy.
    for (const auto& own : *_ownInstances) {
        if (own.Get() == shared) {
            return shared;
        }
    }
    Material* instance = Material::Create(*shared);
    instance->SetName(shared->name() + " (Instance)");
    _ownInstances->emplace_back(instance);
    SetSharedMaterial(instance);
    return instance;
}

Bounds Renderer::localBounds() const {
    // Bounds are asked for many times a frame; the filter rarely changes.
    if (!*_filter) {
        *_filter = GetComponent<MeshFilter>();
    }
    const MeshFilter* filter = _filter->Get();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    return mesh ? mesh->bounds() : Bounds();
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }

void Renderer::OnDestroy() {
    for (const auto& own : *_ownInstances) {
        Object::Destroy(own.Get());
    }
    _ownInstances->clear();
}

} // namespace engine
