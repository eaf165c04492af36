#pragma once

#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace Game::Core {

class EngineExtensions {
public:
    // The image's colour with its alpha replaced.
    static void SetAlpha(engine::Image& image, float alpha);
    static void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active);
};

} // namespace Game::Core
