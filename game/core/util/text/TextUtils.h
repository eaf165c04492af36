#pragma once

#include <string>
#include <string_view>

namespace Game::Core {

class TextUtils {
public:
    // Decodes the escapes that notification texts carry, in two passes:
    // first "\U" with 4 to 6 letters or digits (the longest run) as a code
    // point, then "\u" with exactly 4 as one UTF-16 unit; the result is UTF-8.
    // A "\u" high surrogate followed at once by a "\u" low surrogate makes one
    // character; a lone surrogate becomes U+FFFD, which UTF-8 cannot avoid.
    // Letters that are not hexadecimal throw std::invalid_argument, a value
    // above U+10FFFF or a surrogate in the long form std::out_of_range; the
    // text is then not decoded at all.
    static std::string DecodeUnicodeCharacters(std::string_view value);
};

} // namespace Game::Core
