#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Object.h"

namespace engine {

// A picture an image shows. Nothing is drawn, so a sprite is its name (what
// the UI dump prints and tests compare) and its size in pixels (what an
// image's native and preferred size come from). Make one with
// Object::Create<Sprite>(name, size); it lives until destroyed or the engine goes.
class Sprite : public Object {
public:
    explicit Sprite(std::string name, Vector2 size = Vector2(100.0f, 100.0f), float pixelsPerUnit = 100.0f);

    Rect rect() const { return Rect(0.0f, 0.0f, _size.x, _size.y); }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top insets of a nine-sliced sprite, in pixels.
    Vector4 border() const { return _border; }
    void SetBorder(Vector4 border) { _border = border; }

private:
    Vector2 _size;
    float _pixelsPerUnit;
    Vector4 _border{0.0f};
};

} // namespace engine
