#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned 2D rectangle: position (x, y) of its minimum corner and its
// size. Screen rectangles have their origin at the bottom-left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Half-open: the minimum edges are inside, the maximum edges are not, so
    // two rectangles that share an edge never both contain a point of it.
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point) const { return Contains(Vector2(point.x, point.y)); }
    // Whether the interiors overlap (touching edges do not count).
    bool Overlaps(const Rect& other) const;

    bool operator==(const Rect& other) const = default;
};

} // namespace engine

// {"x", "y", "width", "height"}, read and written as MathTypes.h says.
template <> struct kit::JsonConverter<engine::Rect> {
    static void Write(JsonWriter& writer, const engine::Rect& value);
    static void Read(const JsonValue& json, engine::Rect& value, JsonReadContext& ctx);
};
