/*
 * Paints shapes into a block of RGB bytes, row by row from the top, three bytes a pixel. Pixel (x,
 * y) covers the unit square from that corner, and polygons and circles paint a pixel when its
 * centre lies inside. They find rows and columns through PixelSpan, lines are cut to the picture
 * by ClipSegment, and the writes end in Set, which ignores places outside. Coordinates that are
 * not finite are turned away before drawing starts.
 */
#include "app/snapshots/Raster.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

bool Finite(engine::Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The first and one-past-last pixel whose centres lie in [from, to] (or
// [from, to) when `open`), cut to [0, size). Values far outside are clamped
// before they become integers, which they would not fit.
void PixelSpan(float from, float to, int size, bool open, int& first, int& last) {
    // Extreme corners can make a crossing NaN (infinity less infinity).
    if (std::isnan(from) || std::isnan(to)) {
        first = 0;
        last = 0;
        return;
    }
    // The half pixel shifts from edges to centres. The clamp leaves one step of room on either
    // side, so a span wholly outside still comes out empty.
    const float lo = std::clamp(from - 0.5f, -1.0f, static_cast<float>(size) + 1.0f);
    const float hi = std::clamp(to - 0.5f, -1.0f, static_cast<float>(size) + 1.0f);
    first = std::max(0, static_cast<int>(std::ceil(lo)));
    // For 2.5 to 4.5 the closed span is pixels 2, 3 and 4, while the open one stops after 3.
    // Shapes that share an edge therefore do not both claim the pixels centred on it.
    last = std::min(size, open ? static_cast<int>(std::ceil(hi)) : static_cast<int>(std::floor(hi)) + 1);
}

// Liang–Barsky: cuts the segment to the box [0, w] × [0, h]; false when
// nothing of it is inside.
bool ClipSegment(engine::Vector2& a, engine::Vector2& b, float w, float h) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    float t0 = 0.0f;
    float t1 = 1.0f;
    // One entry for each side: left, right, top, bottom. A negative p means the segment enters
    // across that side, a positive one that it leaves.
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a.x, w - a.x, a.y, h - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so there is nothing to divide by; the segment is either outside
        // it entirely or not limited by it.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) {
                return false;
            }
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // It would leave before it enters, so it misses the box. From (-5, 5) to (5, 5) in a 10 by
        // 10 box, t0 becomes 0.5 and t1 stays 1, which keeps (0, 5) to (5, 5).
        if (t0 > t1) {
            return false;
        }
    }
    // The start is saved because a is overwritten before b is worked out from it.
    const engine::Vector2 start = a;
    a = start + engine::Vector2(dx, dy) * t0;
    b = start + engine::Vector2(dx, dy) * t1;
    return true;
}

} // namespace

// Negative sizes become 0 and give an empty raster. The product is formed in size_t, so it does
// not overflow int.
Raster::Raster(int width, int height, Rgb background)
    : _width(std::max(0, width)), _height(std::max(0, height)), _background(background),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 3) {
    FillRect(0, 0, _width, _height, background);
}

// Outside the picture this answers with the background given at construction, so callers need no
// bounds check of their own.
Rgb Raster::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return _background;
    }
    // In a raster 7 wide, pixel (6, 4) starts at byte (4 * 7 + 6) * 3 = 102.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 3;
    return {_pixels[at], _pixels[at + 1], _pixels[at + 2]};
}

void Raster::Set(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 3;
    _pixels[at] = colour.r;
    _pixels[at + 1] = colour.g;
    _pixels[at + 2] = colour.b;
}

void Raster::BlendRect(int x0, int y0, int x1, int y1, Rgb colour, float alpha) {
    // NaN is caught separately because clamp would let it through, and rounding it to a byte would
    // have no meaning.
    alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    if (alpha <= 0.0f) {
        return;
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, _width);
    y1 = std::min(y1, _height);
    // Mixes one channel and rounds to nearest: 100 below and 200 above at alpha 0.25 give 125.
    // With alpha in 0 to 1 the result stays between the two inputs and fits a byte.
    const auto mix = [alpha](uint8_t below, uint8_t above) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(below) * (1.0f - alpha) +
                                                static_cast<float>(above) * alpha));
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb below = At(x, y);
            Set(x, y, {mix(below.r, colour.r), mix(below.g, colour.g), mix(below.b, colour.b)});
        }
    }
}

// The end column and row are exclusive. Ends that lie before the start, also after the cut to the
// picture, paint nothing.
void Raster::FillRect(int x0, int y0, int x1, int y1, Rgb colour) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, _width);
    y1 = std::min(y1, _height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Set(x, y, colour);
        }
    }
}

void Raster::FillPolygon(std::span<const engine::Vector2> corners, Rgb colour) {
    if (corners.size() < 3 || !std::all_of(corners.begin(), corners.end(), Finite)) {
        return;
    }
    float top = corners[0].y;
    float bottom = corners[0].y;
    for (const engine::Vector2& c : corners) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    int firstRow = 0;
    int lastRow = 0;
    // A closed span may include a row centred exactly on the bottom edge; the crossing test below
    // then finds nothing there.
    PixelSpan(top, bottom, _height, false, firstRow, lastRow);
    std::vector<float> crossings;
    crossings.reserve(corners.size());
    for (int y = firstRow; y < lastRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const engine::Vector2 a = corners[i];
            const engine::Vector2 b = corners[(i + 1) % corners.size()];
            // Half-open in y, so a corner on the row is counted once.
            if ((a.y <= centre) != (b.y <= centre)) {
                // The test above guarantees that the ends differ in y, so the division is never by
                // zero. The edge (0, 0) to (10, 5) crosses the row centre 2.5 at x = 5.
                crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        // Corners so far apart that their differences overflow give NaN
        // crossings, which have no order to sort by: such a row is left out.
        if (std::any_of(crossings.begin(), crossings.end(), [](float x) { return std::isnan(x); })) {
            continue;
        }
        std::sort(crossings.begin(), crossings.end());
        // A closed outline crosses a row an even number of times, so sorted crossings pair up as
        // entry and exit. Gaps between pairs stay unpainted, which handles concave shapes.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            int first = 0;
            int last = 0;
            PixelSpan(crossings[i], crossings[i + 1], _width, true, first, last);
            for (int x = first; x < last; ++x) {
                Set(x, y, colour);
            }
        }
    }
}

void Raster::FillCircle(engine::Vector2 centre, float radius, Rgb colour) {
    if (!Finite(centre) || !std::isfinite(radius)) {
        return;
    }
    // Such a circle could miss all pixel centres and vanish, so it is drawn as the one pixel that
    // holds its centre. The clamps keep the casts in range, and Set drops the results just
    // outside.
    if (radius < 0.5f) {
        const float x = std::clamp(std::floor(centre.x), -1.0f, static_cast<float>(_width));
        const float y = std::clamp(std::floor(centre.y), -1.0f, static_cast<float>(_height));
        Set(static_cast<int>(x), static_cast<int>(y), colour);
        return;
    }
    int firstRow = 0;
    int lastRow = 0;
    PixelSpan(centre.y - radius, centre.y + radius, _height, false, firstRow, lastRow);
    for (int y = firstRow; y < lastRow; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        const float reach = radius * radius - dy * dy;
        // Rounding can leave this slightly below zero on the outermost rows, where the root would
        // be NaN.
        if (reach < 0.0f) {
            continue;
        }
        const float half = std::sqrt(reach);
        int first = 0;
        int last = 0;
        PixelSpan(centre.x - half, centre.x + half, _width, false, first, last);
        for (int x = first; x < last; ++x) {
            Set(x, y, colour);
        }
    }
}

void Raster::DrawLine(engine::Vector2 from, engine::Vector2 to, Rgb colour) {
    if (!Finite(from) || !Finite(to) ||
        !ClipSegment(from, to, static_cast<float>(_width), static_cast<float>(_height))) {
        return;
    }
    // Ends so far apart that their distance overflows clip to NaN.
    if (!Finite(from) || !Finite(to)) {
        return;
    }
    const engine::Vector2 delta = to - from;
    // One step for each pixel of the longer axis leaves no gaps, and clipping first bounds the
    // count by the picture's size. From (0.5, 0.5) to (4.5, 2.5) takes 4 steps and sets (0,0),
    // (1,1), (2,1), (3,2), (4,2).
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(delta.x), std::fabs(delta.y))));
    for (int i = 0; i <= steps; ++i) {
        // With no steps both ends coincide; the single pixel is drawn without dividing by zero.
        const engine::Vector2 p =
            steps == 0 ? from : from + delta * (static_cast<float>(i) / static_cast<float>(steps));
        Set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), colour);
    }
}

} // namespace app
