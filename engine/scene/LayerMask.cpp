/*
 * Translates between layer names, numbers and bit masks through the current engine's LayerNames
 * service. With no current engine, lookups fall back on the built-in names, and naming a layer is
 * refused with an error. GetMask resolves its names through NameToLayer, so both follow the same
 * rules.
 */
#include "engine/scene/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/scene/LayerNames.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// The running engine's names; without one, the built-in names alone.
const LayerNames* Names() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<LayerNames>() : nullptr;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (const LayerNames* names = Names()) {
        return names->NameToLayer(name);
    }
    const auto& builtin = LayerNames::Builtin();
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3, the first
    // one without a built-in name.
    for (int i = 0; i < LayerNames::kCount && !name.empty(); ++i) {
        if (builtin[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (const LayerNames* names = Names()) {
        return names->LayerToName(layer);
    }
    return layer >= 0 && layer < LayerNames::kCount ? LayerNames::Builtin()[static_cast<size_t>(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" (layers 0 and 5) give 1 | 32 = 33; a repeated name changes
            // nothing.
            mask |= 1 << layer;
        }
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    Engine* engine = Engine::Current();
    if (!engine) {
        kit::Log::Error("Layer " + std::to_string(layer) + " can only be named in a running engine");
        return;
    }
    engine->Service<LayerNames>().SetLayerName(layer, std::move(name));
}

} // namespace engine
