/*
 * Walks over text and format strings by position for the formatters and parsers that share these
 * steps; trimming returns a view into the caller's text, while the Append functions add to the end
 * of an existing string.
 */
#include "kit/dotnet/InvariantText.h"

namespace kit {

std::string_view InvariantText::TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void InvariantText::AppendPadded(std::string& out, int64_t value, int width) {
    std::string text = std::to_string(value);
    for (int i = static_cast<int>(text.size()); i < width; ++i) {
        out += '0';
    }
    out += text;
}

int InvariantText::RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

bool InvariantText::AppendLiteral(std::string_view format, size_t pos, std::string& out, int& length) {
    if (format[pos] == '\\') {
        if (pos + 1 >= format.size()) {
            return false;
        }
        out += format[pos + 1];
        length = 2;
        return true;
    }
    // The closing quote must be the same character as the opening one, so the other kind of quote
    // may stand inside the run.
    const size_t close = format.find(format[pos], pos + 1);
    if (close == std::string_view::npos) {
        return false;
    }
    out.append(format.substr(pos + 1, close - pos - 1));
    length = static_cast<int>(close - pos + 1);
    return true;
}

int InvariantText::AppendFraction(std::string& out, int64_t fractionTicks, int length, bool trimZeros) {
    int64_t value = fractionTicks;
    // The input counts as seven digits, and each division cuts one off without rounding: 1234567
    // with length 3 becomes 123.
    for (int k = length; k < 7; ++k) {
        value /= 10;
    }
    int digits = length;
    if (trimZeros) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
    }
    if (digits > 0) {
        // Padding restores leading zeros lost in the number: 500000 ticks with length 3 become 50
        // and are written "050", or "05" when trimmed.
        AppendPadded(out, value, digits);
    }
    return digits;
}

} // namespace kit
