#pragma once

#include <array>
#include <cstdint>

namespace app {

// A 5 by 7 pixel font for the labels of the UI pictures: digits, capitals
// (small letters are drawn as capitals) and common punctuation. A character
// it has no glyph for is drawn as a hollow box, so a label's length still
// shows.
class BitmapFont {
public:
    static constexpr int GlyphWidth = 5;
    static constexpr int GlyphHeight = 7;
    // One pixel between characters, one between lines.
    static constexpr int Advance = GlyphWidth + 1;
    static constexpr int LineHeight = GlyphHeight + 1;

    // Rows top to bottom; bit 4 is the leftmost pixel of a row.
    using Glyph = std::array<uint8_t, GlyphHeight>;
    static const Glyph& Of(char c);
    static bool Has(char c);
};

} // namespace app
