#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// The small text steps that the invariant-culture formatters and parsers
// share, so that dates, durations and numbers agree on what white space is
// and how a padded field or a fraction of a second is written.
class InvariantText {
public:
    // Space, tab and the line breaks; never the device locale's idea of it.
    static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string_view TrimWhite(std::string_view text);

    // At least `width` digits, zeros in front.
    static void AppendPadded(std::string& out, int64_t value, int width);

    // How often the character at `pos` stands there in a row ("yyyy" is 4).
    static int RepeatCount(std::string_view format, size_t pos);

    // A quoted run ('...' or "...") or a backslash-escaped character of a
    // custom format at `pos`, copied without its quoting; `length` is how much
    // of the format it took. False when the quote or the escape is cut short.
    static bool AppendLiteral(std::string_view format, size_t pos, std::string& out, int& length);

    // The first `length` (1 to 7) digits of a fraction of a second given in
    // ticks; with `trimZeros` its trailing zeros are left out. Returns how
    // many digits were written, 0 when trimming left none.
    static int AppendFraction(std::string& out, int64_t fractionTicks, int length, bool trimZeros);
};

} // namespace kit
