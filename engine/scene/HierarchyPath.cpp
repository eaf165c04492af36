/*
 * Cuts a path into names at its slashes without copying any text.
 */
#include "engine/scene/HierarchyPath.h"

namespace engine {

std::vector<std::string_view> SplitHierarchyPath(std::string_view path, EmptyNames empty) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash, npos takes all the rest as the last name.
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() || empty == EmptyNames::Keep) {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        // "a/" leaves nothing here, so no empty last name follows.
        path.remove_prefix(slash + 1);
    }
    return parts;
}

} // namespace engine
