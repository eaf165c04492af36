/*
 * Expands composite patterns by scanning them once from left to right, copying literal text and
 * replacing each brace item with its argument's text. An argument keeps its value with a kind tag,
 * and that tag picks the number formatter or a fixed text. The scan reports a broken pattern
 * through its return value and a reason. FormatList wraps it, turning a failure into a log line
 * and the untouched pattern.
 */
#include "kit/dotnet/StringFormat.h"

#include "kit/core/Log.h"
#include "kit/dotnet/NumberFormat.h"

namespace kit {

std::string FormatArg::ToString(std::string_view format) const {
    switch (_kind) {
    case Kind::Signed:
        // Integers are stored widened to 64 bits. Casting back to the original width selects the
        // matching overload, so an int8_t of -1 is formatted as an 8-bit value and not as a 64-bit
        // one.
        switch (_bytes) {
        case 1: return NumberFormat::Format(static_cast<int8_t>(_signed), format);
        case 2: return NumberFormat::Format(static_cast<int16_t>(_signed), format);
        case 4: return NumberFormat::Format(static_cast<int32_t>(_signed), format);
        default: return NumberFormat::Format(_signed, format);
        }
    case Kind::Unsigned:
        switch (_bytes) {
        case 1: return NumberFormat::Format(static_cast<uint8_t>(_unsigned), format);
        case 2: return NumberFormat::Format(static_cast<uint16_t>(_unsigned), format);
        case 4: return NumberFormat::Format(static_cast<uint32_t>(_unsigned), format);
        default: return NumberFormat::Format(_unsigned, format);
        }
    case Kind::Double:
        return NumberFormat::Format(_double, format);
    case Kind::Float:
        return NumberFormat::Format(_float, format);
    case Kind::Bool:
        return _bool ? "True" : "False";
    case Kind::Char:
        return std::string(1, _char);
    case Kind::Text:
        return std::string(_text);
    // An argument without a value becomes empty text.
    case Kind::None:
        break;
    }
    return {};
}

namespace {

// Accepts plain digits only, so a caller must strip a sign first. After a false return the value
// may hold the digits read so far and must not be used.
bool ParseInt(std::string_view text, int& value) {
    // Six digits cap the result at 999999, so the sum below cannot overflow an int.
    if (text.empty() || text.size() > 6) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string StringFormat::FormatList(std::string_view pattern, const FormatArg* args, size_t count) {
    std::string out;
    std::string reason;
    if (!TryFormatList(pattern, args, count, out, &reason)) {
        Log::Error("StringFormat: " + reason + " in \"" + std::string(pattern) + "\"");
        return std::string(pattern);
    }
    return out;
}

// The pattern and any text arguments must not be views into out, which is cleared before they are
// read.
bool StringFormat::TryFormatList(std::string_view pattern, const FormatArg* args, size_t count, std::string& out,
                                 std::string* reason) {
    out.clear();
    out.reserve(pattern.size() + 16);
    // Clears whatever was already written, so a failure halfway through never leaves partial text
    // in out.
    auto fail = [&](std::string_view why) {
        if (reason) {
            *reason = std::string(why);
        }
        out.clear();
        return false;
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Outside an item a closing brace must be doubled: "}}" writes one brace and skips the
        // second.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first closing brace ends the item, so a format cannot contain one: in "{0:}}" the
        // item is "0:" and the last brace is refused as unmatched.
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            return fail("unclosed '{'");
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        if (item.find('{') != std::string_view::npos) {
            return fail("'{' inside a format item");
        }
        std::string_view format;
        // The format is cut off before the comma is looked for, because it may hold commas itself:
        // "{0,8:#,##0}" splits into format "#,##0" and item "0,8".
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view alignText = Trim(item.substr(comma + 1));
            item = item.substr(0, comma);
            const bool left = !alignText.empty() && alignText.front() == '-';
            if (left) {
                alignText.remove_prefix(1);
            }
            // Empty text is refused too, so "{0,}" fails here, as does "{0,- 8}" with its space
            // after the sign.
            if (!ParseInt(alignText, alignment)) {
                return fail("bad alignment");
            }
            alignment = left ? -alignment : alignment;
        }
        // Spaces may follow the index, never precede it ("{ 0}" is refused).
        int index = 0;
        if (!item.empty() && item.front() == ' ') {
            return fail("bad argument index");
        }
        if (!ParseInt(Trim(item), index)) {
            return fail("bad argument index");
        }
        // The index is never negative, since ParseInt refuses a sign, so the cast keeps its value.
        if (static_cast<size_t>(index) >= count) {
            return fail("argument index " + std::to_string(index) + " without argument");
        }
        const std::string text = args[index].ToString(format);
        const int width = alignment < 0 ? -alignment : alignment;
        // Zero or negative when the text already fills the width; it is then written whole, never
        // cut. With "{0,-6}" and 42 the padding is 4, added after the text.
        const int padding = width - static_cast<int>(text.size());
        if (alignment > 0 && padding > 0) {
            out.append(static_cast<size_t>(padding), ' ');
        }
        out += text;
        if (alignment < 0 && padding > 0) {
            out.append(static_cast<size_t>(padding), ' ');
        }
        // Resumes at the closing brace, which the loop's increment then steps over.
        i = close;
    }
    return true;
}

} // namespace kit
