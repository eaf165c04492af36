/*
 * Keeps one list of layer names for the whole process and translates between a name and its index
 * there.
 */
#include "engine/ui/SortingLayer.h"

#include <utility>

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default", "UI"};
    return layers;
}
} // namespace

// Replaces the whole list, so ids taken earlier may then mean other layers. "Default" is put in
// front unless already there, which keeps id 0 valid as the fallback of the lookups: {"Game"}
// becomes {"Default", "Game"}.
void SortingLayer::SetLayers(std::vector<std::string> names) {
    if (names.empty() || names.front() != "Default") {
        names.insert(names.begin(), "Default");
    }
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::NameToID(std::string_view name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

std::string SortingLayer::IDToName(int id) { return IsValid(id) ? Layers()[static_cast<size_t>(id)] : std::string(); }

int SortingLayer::GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }

bool SortingLayer::IsValid(int id) { return id >= 0 && static_cast<size_t>(id) < Layers().size(); }

} // namespace engine
