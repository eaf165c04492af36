#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/core/MainLoop.h"

namespace engine {

// The names of one engine's 32 physics and render layers. Layers 0, 1, 2, 4
// and 5 carry the engine's built-in names ("Default", "TransparentFX",
// "Ignore Raycast", "Water", "UI"); the game names its own from its layer
// table at start-up. An object can only be put on a named layer
// (GameObject::SetLayer), so a layer number the game's table does not know
// is caught where it is set, not found later as a contact that never comes.
// Per engine, so two engines in one process keep their own names.
class LayerNames : public kit::LoopService {
public:
    static constexpr int kCount = 32;

    explicit LayerNames(kit::MainLoop& loop);

    // -1 for a name no layer has (and for the empty name).
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    std::string LayerToName(int layer) const;
    bool IsNamed(int layer) const { return !LayerToName(layer).empty(); }
    // Names a layer; out of range, an empty name or a name another layer
    // already has is logged and refused.
    bool SetLayerName(int layer, std::string name);

    // The built-in names, for code that runs without an engine.
    static const std::array<std::string, kCount>& Builtin();

private:
    std::array<std::string, kCount> _names;
};

} // namespace engine
