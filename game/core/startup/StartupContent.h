#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace Game::Core {

// The objects the game starts from, as code: the "ProjectContext" template
// with the project-wide installers, and the loader scene with its context.
// Register them before the first frame and load "Loader".
class StartupContent {
public:
    static constexpr std::string_view LoaderScene = "Loader";

    static void Register(engine::Engine& engine);
    static void RegisterProjectContext(engine::Engine& engine);
    static void RegisterLoaderScene(engine::Engine& engine);
};

} // namespace Game::Core
