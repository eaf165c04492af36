/*
 * Builds a one-line text of the menu scene by looking up its vehicle manager and camera controller
 * afresh on each call, keeping nothing between calls.
 */
#include "app/MenuSceneDump.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/menus/scene/MainMenuVehicle.h"
#include "game/menus/scene/MenuCameraController.h"
#include "game/menus/scene/MenuVehicleManager.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace app {

std::string MenuSceneDump::Describe(engine::Engine& engine) {
    const engine::Scene menu = engine.Scenes().GetSceneByName("Level_0");
    // The empty result stands only for a menu that is not there or still loading; a loaded menu
    // with nothing on show still gives a line, with "(none)" in the gaps.
    if (!menu.IsValid() || !menu.isLoaded()) {
        return {};
    }
    const auto* vehicles = menu.FindComponent<Game::Menus::MenuVehicleManager>();
    const auto* camera = menu.FindComponent<Game::Menus::MenuCameraController>();
    std::string line = "Menu scene: vehicle ";
    if (vehicles == nullptr || vehicles->Current() == nullptr) {
        line += "(none)";
    } else {
        line += vehicles->DisplayedVehicleId();
        line += vehicles->IsPreview() ? ", preview" : ", selected";
    }
    line += ", environment ";
    // The environment hangs on the manager and not on the vehicle, so it can be named even while
    // the vehicle reads "(none)".
    const auto* environment = vehicles ? vehicles->Environment() : nullptr;
    line +=
        environment
            ? kit::EnumOf<Game::Menus::MainMenuSettingType>().ToText(static_cast<uint64_t>(environment->SettingType))
            : std::string("(none)");
    line += ", camera ";
    const Game::VirtualCamera* active = camera ? camera->ActiveCamera() : nullptr;
    line += active ? active->CameraName() : std::string("(none)");
    return line + "\n";
}

} // namespace app
