#pragma once

#include "engine/math/Color.h"

namespace Game::Core {

class EngineExtensions {
public:
    // The same red, green and blue with the given alpha.
    static engine::Color WithAlpha(engine::Color colour, float alpha) {
        colour.a = alpha;
        return colour;
    }
};

} // namespace Game::Core
