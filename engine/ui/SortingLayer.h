#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, bottom first: a canvas on a later layer draws
// above every canvas of an earlier one, whatever their sorting orders. A
// layer's id is its position in the list; the project starts with "Default"
// and "UI".
class SortingLayer {
public:
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // 0 ("Default") for a name the project does not have.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    // The drawing rank of a layer (its place in the list); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id);
};

} // namespace engine
