#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"

namespace engine {

// Runs layout passes. A pass over a root goes width first, then height: the
// elements' sizes are worked out from the leaves up (a group from its
// children), then the controllers set sizes and positions from the root
// down (on one object, a size fitter before a group). A subtree without
// layout components is left alone; a group under it is a root of its own.
//
// Layout runs by itself late in the frame for whatever changed; game code
// that needs the result at once (to read a size, to scroll to a child it just
// added) forces it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static void MarkLayoutForRebuild(RectTransform* rect);

    // One pass over `root`; the controllers it ran are added to `touched`.
    static void Rebuild(RectTransform* root, std::vector<UIBehaviour*>& touched);
};

} // namespace engine
