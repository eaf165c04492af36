#pragma once

#include <string>
#include <vector>

#include "engine/render/ScriptableRendererFeature.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// One renderer of the pipeline with its features in order.
class ScriptableRendererData : public Object {
public:
    static ScriptableRendererData* Create(std::string name = "Renderer");

    const std::vector<Ref<ScriptableRendererFeature>>& rendererFeatures() const { return _features; }

    // Makes a feature of type T (engine-owned), names it, runs its Create()
    // and appends it.
    template <class T, class... Args>
    T* AddFeature(std::string name, Args&&... args);
    // The first feature that is a T.
    template <class T>
    T* TryGetRendererFeature() const;

private:
    std::vector<Ref<ScriptableRendererFeature>> _features;
};

template <class T, class... Args>
T* ScriptableRendererData::AddFeature(std::string name, Args&&... args) {
    T* feature = Object::Create<T>(std::forward<Args>(args)...);
    feature->SetName(std::move(name));
    feature->Create();
    _features.emplace_back(feature);
    return feature;
}

template <class T>
T* ScriptableRendererData::TryGetRendererFeature() const {
    for (const auto& feature : _features) {
        if (auto* t = dynamic_cast<T*>(feature.Get())) {
            return t;
        }
    }
    return nullptr;
}

} // namespace engine
