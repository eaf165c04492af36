/*
 * Stores a new sprite's size and scale, then sets its name.
 */
#include "engine/ui/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::string name, Vector2 size, float pixelsPerUnit) : _size(size), _pixelsPerUnit(pixelsPerUnit) {
    SetName(std::move(name));
}

} // namespace engine
