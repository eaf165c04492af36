/*
 * Defines the colour value shared by the colour code here, with its constants, its channel
 * arithmetic and the declaration of its JSON form. Operators work on all four channels alike,
 * alpha included, and clamp nothing.
 */
#pragma once

#include "kit/json/JsonFwd.h"

namespace engine {

// A linear RGBA colour with float channels, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default colour is opaque black and a colour given three channels is
    // opaque too.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not pure yellow: the channels are 255, 235 and 4 over 255. ColorUtility's names differ from
    // these constants: its "yellow" is (1, 1, 0) and its "green" is half as bright as green().
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Hue, saturation and value, each in [0, 1].
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Alpha 1. Without `hdr` the channels are clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    // The weights add up to 1, so a grey keeps its own level; alpha is ignored.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: white() * 0.5f is half transparent. Follow with WithAlpha to dim only
    // the colour.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
    // Exact comparison of every channel, so computed colours may differ by rounding alone.
    bool operator==(const Color& o) const = default;
};

} // namespace engine

// {"r", "g", "b", "a"}, read and written as engine/math/MathTypes.h says.
template <> struct kit::JsonConverter<engine::Color> {
    // Kept beside the type because a specialisation must be declared before its first use would
    // instantiate the general template.
    static void Write(JsonWriter& writer, const engine::Color& value);
    static void Read(const JsonValue& json, engine::Color& value, JsonReadContext& ctx);
};
