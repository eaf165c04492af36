#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Core {

// The game's six engine scenes. The numbers are the ones saved and logged;
// they are not the order GameSceneManager keeps its table in.
enum class SceneType : int32_t {
    Loader = 0,
    Menu = 1,
    Mission = 2,
    Meta = 3,
    FourXMode = 4,
    Fleet = 5,
};

// The member's name ("Menu"), for logs; "Unknown" for any other value.
std::string_view SceneTypeName(SceneType type);

} // namespace Game::Core
