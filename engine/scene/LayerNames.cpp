/*
 * Keeps one engine's table of layer names, which starts as a copy of the built-in one.
 * SetLayerName refuses empty and duplicate names, so a non-empty name belongs to at most one layer
 * and NameToLayer can stop at its first match.
 */
#include "engine/scene/LayerNames.h"

#include "kit/core/Log.h"

namespace engine {

const std::array<std::string, LayerNames::kCount>& LayerNames::Builtin() {
    // Built once, on first use. Entries not assigned here stay empty, which is what marks a layer
    // as unnamed.
    static const std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

LayerNames::LayerNames(kit::MainLoop&) : _names(Builtin()) {}

int LayerNames::NameToLayer(std::string_view name) const {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kCount; ++i) {
        if (_names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerNames::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) {
        return {};
    }
    return _names[static_cast<size_t>(layer)];
}

bool LayerNames::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        kit::Log::Error("Layer " + std::to_string(layer) + " is out of range [0...31]");
        return false;
    }
    if (name.empty()) {
        kit::Log::Error("Layer " + std::to_string(layer) + " cannot be given an empty name");
        return false;
    }
    const int existing = NameToLayer(name);
    // Giving a layer the name it already has is allowed: "Water" passes for layer 4 but is refused
    // for layer 9 while layer 4 holds it.
    if (existing >= 0 && existing != layer) {
        kit::Log::Error("Layer name '" + name + "' already belongs to layer " + std::to_string(existing));
        return false;
    }
    _names[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

} // namespace engine
