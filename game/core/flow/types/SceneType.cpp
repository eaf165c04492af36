/*
 * Turns a scene value into fixed text; the switch has no default, so a number outside the enum
 * drops past it to the final return.
 */
#include "game/core/flow/types/SceneType.h"

namespace Game::Core {

std::string_view SceneTypeName(SceneType type) {
    switch (type) {
    case SceneType::Loader:
        return "Loader";
    case SceneType::Menu:
        return "Menu";
    case SceneType::Mission:
        return "Mission";
    case SceneType::Meta:
        return "Meta";
    case SceneType::FourXMode:
        return "FourXMode";
    case SceneType::Fleet:
        return "Fleet";
    }
    return "Unknown";
}

} // namespace Game::Core
