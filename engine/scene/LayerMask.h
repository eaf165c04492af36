#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics and render layers by number and name, of the running engine
// (LayerNames). Layers 0, 1, 2, 4 and 5 carry the engine's built-in names;
// the game names its own from its layer table at start-up.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (8 to 31 are free for the game); out of range, an empty
    // name or a name taken by another layer is logged and refused.
    static void SetLayerName(int layer, std::string name);
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

} // namespace engine
