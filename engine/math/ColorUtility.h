#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Colours written as HTML text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a
// basic colour name ("red", "white", ...).
class ColorUtility {
public:
    // False (and `color` untouched) for text that is not a colour.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" / "RRGGBBAA", upper case, no '#'; channels are clamped to
    // [0, 1] and rounded to bytes.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

} // namespace engine
