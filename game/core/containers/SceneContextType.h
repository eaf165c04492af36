#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Core {

// The scopes a container can be registered under in PKSceneContext.
enum class SceneContextType : int32_t {
    None = 0,    // no container; the latest type while the registry is empty
    Project = 1, // the project container
    Latest = 2,  // never stored: asks for the container of the latest type
    Loading = 3, // the loader scene (never registered)
    Meta = 4,    // the menu, meta and fleet scenes
    Mission = 5,
    FourX = 6,
};

std::string_view SceneContextTypeName(SceneContextType type);

} // namespace Game::Core
