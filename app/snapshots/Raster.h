#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"

namespace app {

// An 8-bit RGB colour of a picture.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A small RGB picture and the few shapes the battle pictures are made of.
// Coordinates are pixels, x to the right and y down, with pixel (i, j)
// covering [i, i+1) × [j, j+1): a shape fills the pixels whose centres it
// covers. Everything is clipped to the picture, so shapes may lie partly or
// wholly outside it (a route that leaves the map, a ship at its edge).
class Raster {
public:
    Raster(int width, int height, Rgb background);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The pixel's colour; outside the picture, the background.
    Rgb At(int x, int y) const;
    void Set(int x, int y, Rgb colour);

    // Pixels x0 <= i < x1, y0 <= j < y1.
    void FillRect(int x0, int y0, int x1, int y1, Rgb colour);
    // The same pixels mixed with `colour` by `alpha` (0 leaves them, 1 is
    // FillRect), for half-transparent UI boxes.
    void BlendRect(int x0, int y0, int x1, int y1, Rgb colour, float alpha);
    // A polygon given by its corners in order (either winding); pixels whose
    // centres lie inside by the even-odd rule. Turned boxes are four corners.
    void FillPolygon(std::span<const engine::Vector2> corners, Rgb colour);
    // Pixels whose centres lie within `radius` of the centre; a radius below
    // half a pixel still marks the pixel under the centre, so a dot is never lost.
    void FillCircle(engine::Vector2 centre, float radius, Rgb colour);
    // A one-pixel line from `from` to `to`, both ends included.
    void DrawLine(engine::Vector2 from, engine::Vector2 to, Rgb colour);

    // Rows top to bottom, three bytes a pixel.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }

private:
    int _width;
    int _height;
    Rgb _background;
    std::vector<uint8_t> _pixels;
};

} // namespace app
