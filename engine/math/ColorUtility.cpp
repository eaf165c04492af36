/*
 * Turns HTML colour text into a colour and back. Parsing takes one of two paths, a table of names
 * or hex digits after '#', and both kinds of hex text go through bytes. Writing rounds each
 * channel to a byte, so a colour made of whole bytes comes back as the same text.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/math/Mathf.h"
#include "kit/core/Ascii.h"

namespace engine {
namespace {

// The value 0 to 15 of a hex digit in either case, or -1, which the parser takes as a failed
// parse.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Clamping first keeps the result within 0 to 255, which is two hex digits and what the buffers
// below are sized for.
int ToByte(float channel) {
    return static_cast<int>(std::nearbyint(Mathf::Clamp01(channel) * 255.0f));
}

struct NamedColor {
    std::string_view name;
    Color color;
};

// The size is written out and must follow the rows: a row too many does not compile, and one too
// few leaves a blank entry. "grey" and "gray" are the same colour, as are "fuchsia" and "magenta";
// full green is "lime".
constexpr std::array<NamedColor, 22> kNamed{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160.0f / 255.0f, 1}},
    {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
    {"purple", {128.0f / 255.0f, 0, 128.0f / 255.0f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
    {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
    {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165.0f / 255.0f, 0, 1}},
    {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
    {"maroon", {128.0f / 255.0f, 0, 0, 1}},
    {"green", {0, 128.0f / 255.0f, 0, 1}},
    {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0, 1}},
    {"navy", {0, 0, 128.0f / 255.0f, 1}},
    {"teal", {0, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) {
        return false;
    }
    // Without '#' the text can only be a name, so "FF0000" is refused. The empty check above must
    // come first, since front() needs a character.
    if (text.front() != '#') {
        for (const auto& named : kNamed) {
            if (kit::Ascii::EqualsIgnoringCase(named.name, text)) {
                color = named.color;
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = text.substr(1);
    // Alpha starts at 255, so the forms without alpha digits give an opaque colour.
    std::array<int, 4> channels{0, 0, 0, 255};
    if (digits.size() == 3 || digits.size() == 4) {
        for (size_t i = 0; i < digits.size(); ++i) {
            const int d = HexDigit(digits[i]);
            if (d < 0) {
                return false;
            }
            // One digit stands for itself doubled, and d * 17 equals d * 16 + d: "8" gives 136,
            // the same as "88".
            channels[i] = d * 17;
        }
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (size_t i = 0; i < digits.size(); i += 2) {
            const int hi = HexDigit(digits[i]);
            const int lo = HexDigit(digits[i + 1]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            channels[i / 2] = hi * 16 + lo;
        }
    } else {
        return false;
    }
    // The only write on the hex path, reached after every digit has been checked, so a bad last
    // digit leaves `color` alone.
    color = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // Six digits and the terminating null fit; the RGBA form needs nine characters.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
    return buffer;
}

} // namespace engine
