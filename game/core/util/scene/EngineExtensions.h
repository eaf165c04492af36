#pragma once

#include <vector>

#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"

namespace Game::Core {

class EngineExtensions {
public:
    // The image's colour with its alpha replaced.
    static void SetAlpha(engine::Image& image, float alpha);
    // The same for any graphic (a label, a raw image); none does nothing.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active);
};

} // namespace Game::Core
