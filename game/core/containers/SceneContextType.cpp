/*
 * Turns a SceneContextType into its name as text.
 */
#include "game/core/containers/SceneContextType.h"

namespace Game::Core {

std::string_view SceneContextTypeName(SceneContextType type) {
    switch (type) {
    case SceneContextType::None:
        return "None";
    case SceneContextType::Project:
        return "Project";
    case SceneContextType::Latest:
        return "Latest";
    case SceneContextType::Loading:
        return "Loading";
    case SceneContextType::Meta:
        return "Meta";
    case SceneContextType::Mission:
        return "Mission";
    case SceneContextType::FourX:
        return "FourX";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to the type; without a
    // default label, compilers can warn about a missing case.
    return "Unknown";
}

} // namespace Game::Core
