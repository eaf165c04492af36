/*
 * Turns backslash escapes in a text into UTF-8 by scanning it twice, the long form first and the
 * short form on that result. Both passes share EscapeAt to find an escape, ParseHex to read its
 * digits and AppendUtf8 to write the character, and copy other bytes unchanged. The second pass
 * sees what the first one wrote, so swapping them can change the result.
 */
#include "game/core/util/text/TextUtils.h"

#include <cstdint>
#include <stdexcept>

namespace Game::Core {
namespace {

bool IsAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Has no overflow check: the callers pass at most 6 digits, so the value stays within 0xFFFFFF.
uint32_t ParseHex(std::string_view digits) {
    uint32_t value = 0;
    for (char c : digits) {
        uint32_t d;
        if (c >= '0' && c <= '9') {
            d = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(digits) + "\"");
        }
        value = value * 16 + d;
    }
    return value;
}

// Expects a valid code point; both callers deal with surrogates first. U+00E9 takes two bytes:
// 0xC0 | 3 and 0x80 | 0x29, so C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsHighSurrogate(uint32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

// Backslash, `letter`, then between minRun and maxRun letters or digits (the
// longest run); returns the run's length, 0 when the escape is not there.
size_t EscapeAt(std::string_view text, size_t i, char letter, size_t minRun, size_t maxRun) {
    if (i + 1 >= text.size() || text[i] != '\\' || text[i + 1] != letter) {
        return 0;
    }
    size_t run = 0;
    while (run < maxRun && i + 2 + run < text.size() && IsAlnum(text[i + 2 + run])) {
        ++run;
    }
    return run >= minRun ? run : 0;
}

std::string DecodeLong(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t run = EscapeAt(text, i, 'U', 4, 6)) {
            const uint32_t cp = ParseHex(text.substr(i + 2, run));
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                throw std::out_of_range("utf32: A valid UTF32 value is between 0x000000 and 0x10ffff, inclusive, "
                                        "and should not include surrogate codepoint values (0x00d800 ~ 0x00dfff).");
            }
            AppendUtf8(out, cp);
            i += 2 + run;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string DecodeShort(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (EscapeAt(text, i, 'u', 4, 4)) {
            uint32_t unit = ParseHex(text.substr(i + 2, 4));
            i += 6;
            // The index already stands behind the first escape and may equal the text's size,
            // which EscapeAt answers with 0.
            if (IsHighSurrogate(unit) && EscapeAt(text, i, 'u', 4, 4)) {
                const uint32_t low = ParseHex(text.substr(i + 2, 4));
                if (IsLowSurrogate(low)) {
                    // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. Without a low
                    // surrogate the index stays put, so the next round decodes the second escape
                    // by itself.
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            // A joined pair is at least 0x10000 and passes this check untouched.
            if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
                unit = 0xFFFD;
            }
            AppendUtf8(out, unit);
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace

std::string TextUtils::DecodeUnicodeCharacters(std::string_view value) {
    if (value.empty()) {
        return std::string(value);
    }
    return DecodeShort(DecodeLong(value));
}

} // namespace Game::Core
