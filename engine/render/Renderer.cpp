#include "engine/render/Renderer.h"

#include "engine/render/Shader.h"

namespace engine {

Material* Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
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

void Renderer::OnDestroy() {
    for (const auto& own : *_ownInstances) {
        Object::Destroy(own.Get());
    }
    _ownInstances->clear();
}

} // namespace engine
