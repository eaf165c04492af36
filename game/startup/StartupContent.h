#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/CoreFwd.h"
#include "engine/scene/SceneFwd.h"

namespace Game::Online {
class CloudSaveInstaller;
}

namespace Lumarth::UIFramework {
class UISettings;
}

namespace Game::Core {

// What the process that starts the game gives the project-wide installers:
// the game server it plays against and the device's sign-in services.
struct StartupServices {
    // Fills in the cloud-save installer's server addresses and device
    // services; unset, the installer keeps its shipped defaults.
    std::function<void(Online::CloudSaveInstaller&)> configureCloudSave;
    // Adds installers after the project-wide ones (tests count services this way).
    std::function<void(engine::GameObject& projectContext)> addProjectInstallers;
};

// The objects the game starts from, as code: the "ProjectContext" template
// with the project-wide installers, the loader scene with its context, and
// the scenes after it. Register them before the first frame and load
// "Loader".
class StartupContent {
public:
    static constexpr std::string_view LoaderScene = "Loader";

    static void Register(engine::Engine& engine, StartupServices services = {});
    static void RegisterProjectContext(engine::Engine& engine, StartupServices services = {});
    static void RegisterLoaderScene(engine::Engine& engine);
    // Development builds' loader: the button that copies the build information.
    static void AddBuildInfoCopier();
    // The game's layers with the screens registered on them, their templates
    // registered with the engine.
    static std::shared_ptr<Lumarth::UIFramework::UISettings> BuildUISettings(engine::Engine& engine);
};

} // namespace Game::Core
