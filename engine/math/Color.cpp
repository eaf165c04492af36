/*
 * Converts colours between RGB and hue, saturation and value, and blends them. Both conversions
 * divide the hue circle into six sectors, so their sector numbering has to agree.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float maxChannel = std::max({rgb.r, rgb.g, rgb.b});
    const float minChannel = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = maxChannel - minChannel;
    v = maxChannel;
    // Black and greys have no hue, and going on would divide by zero. `v` is already set, so the
    // brightness survives.
    if (maxChannel <= 0.0f || delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / maxChannel;
    float sector = 0.0f;
    // The leading channel fixes the sector, red winning ties: yellow (1, 1, 0) gives sector 1, hue
    // 1/6.
    if (rgb.r >= maxChannel) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (rgb.g >= maxChannel) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Red leading with more blue than green comes out negative: (1, 0, 0.5) gives -0.5 / 6,
    // wrapped to about 0.917.
    if (h < 0.0f) {
        h += 1.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out{v, v, v, 1.0f};
    if (s > 0.0f) {
        const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
        // The % 6 sends a scaled hue of exactly 6 back to the red sector.
        const int sector = static_cast<int>(std::floor(scaled)) % 6;
        const float fraction = scaled - std::floor(scaled);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * fraction);
        const float t = v * (1.0f - s * (1.0f - fraction));
        // Hue 0.25 with s = v = 1 is sector 1, fraction 0.5, so q = 0.5 and p = 0: (0.5, 1, 0).
        switch (sector) {
        case 0: out = {v, t, p, 1.0f}; break;
        case 1: out = {q, v, p, 1.0f}; break;
        case 2: out = {p, v, t, 1.0f}; break;
        case 3: out = {p, q, v, 1.0f}; break;
        case 4: out = {t, p, v, 1.0f}; break;
        default: out = {v, p, q, 1.0f}; break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace engine
