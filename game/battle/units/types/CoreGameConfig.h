#pragma once

#include "engine/math/Rect.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// The battle's default world rectangle on the ground plane (x and z): the
// quadtree's area for a level without move points. Each scene-settings
// preset names one.
class CoreGameConfig {
public:
    engine::Rect QuadTreeRect() const { return _quadTreeRect; }

    static void Describe(kit::TypeBuilder<CoreGameConfig>& type);

private:
    engine::Rect _quadTreeRect{};
};

} // namespace Game::Units
