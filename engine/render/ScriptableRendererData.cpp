/*
 * Creates named renderer data through Object::Create; its feature list starts out empty.
 */
#include "engine/render/ScriptableRendererData.h"

namespace engine {

ScriptableRendererData* ScriptableRendererData::Create(std::string name) {
    auto* data = Object::Create<ScriptableRendererData>();
    data->SetName(std::move(name));
    return data;
}

} // namespace engine
