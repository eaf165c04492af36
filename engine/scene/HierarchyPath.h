#pragma once

#include <string_view>
#include <vector>

namespace engine {

// What an empty name in a hierarchy path ("Canvas//Button", "/Canvas") means.
enum class EmptyNames {
    // Dropped: "/Canvas//Button/" is "Canvas", "Button" (object searches by path).
    Skip,
    // Kept as a name no object carries, so the path finds nothing: "/a//b" is
    // "", "a", "", "b" (a transform's child search). A trailing '/' still adds
    // nothing: "a/" is "a".
    Keep,
};

// "Canvas/Panel/Button" as its names, in order; the views point into path.
std::vector<std::string_view> SplitHierarchyPath(std::string_view path, EmptyNames empty);

} // namespace engine
