/*
 * Builds JSON text by appending to one string while a stack records the open containers. Each
 * value goes through BeforeValue, which places the comma and line break, unless a Key has just
 * done so and set _afterKey. The empty flag of the innermost level tells whether a comma is due
 * and whether the closing bracket gets its own line. Keys need an open object, and each Begin
 * needs its matching End, since Key and Close use the top of the stack unchecked.
 */
#include "kit/json/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "kit/dotnet/NumberFormat.h"

namespace kit {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence starting at text[i], or 0 when the bytes
// there are not one (overlong forms, surrogates and values past U+10FFFF
// included).
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t min = 0;
    uint32_t code = 0;
    // C0 and C1 could only start overlong forms and F5 upwards only values past U+10FFFF, so these
    // leads are refused at once, as are lone continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text must be refused before its bytes are read.
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = byte(i + k);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800. ED A0 80 decodes
    // to 0xD800, a surrogate, and F4 90 80 80 to 0x110000, past the last code point.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

template <class F>
void AppendFloating(std::string& out, F value) {
    // JSON has no literals for NaN and the infinities, so they go out as quoted strings.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // The serializer the saved files come from writes the round-trip form
    // ("R": 15 digits when they read back, else 17, so 1/3 is
    // 0.33333333333333331 and 0.1f is 0.1) with a ".0" added to whole
    // numbers; 1e21 stays "1E+21" and -0.0 is "0.0".
    const std::string text = NumberFormat::Format(value, "R");
    out += text;
    // Text with an exponent already reads as floating point: "2" becomes "2.0", while "1E+20"
    // stays as it is.
    if (text.find_first_of(".eE") == std::string::npos) {
        out += ".0";
    }
}

} // namespace

JsonWriter::JsonWriter(bool indented, int indentSize) : _indented(indented), _indentSize(indentSize) {
    _out.reserve(256);
}

void JsonWriter::NewLine() {
    if (!_indented) {
        return;
    }
    _out += '\n';
    // The indent follows the current stack depth, so a Begin pushes its level after its bracket is
    // written, and Close pops before it breaks the line.
    _out.append(_stack.size() * static_cast<size_t>(_indentSize), ' ');
}

void JsonWriter::BeforeValue() {
    // Key has already written the separator and the line break; the flag is used up so that the
    // next value gets its own.
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    // A value at the root has nothing before it and needs no comma or line break.
    if (_stack.empty()) {
        return;
    }
    auto& level = _stack.back();
    if (!level.empty) {
        _out += ',';
    }
    level.empty = false;
    NewLine();
}

void JsonWriter::Key(std::string_view key) {
    auto& level = _stack.back();
    if (!level.empty) {
        _out += ',';
    }
    level.empty = false;
    NewLine();
    AppendQuoted(key);
    _out += _indented ? ": " : ":";
    _afterKey = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _out += '{';
    // The new level starts as empty, so its first member or element gets no comma.
    _stack.push_back({true, true});
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _out += '[';
    _stack.push_back({false, true});
}

void JsonWriter::Close(char bracket) {
    // Read before the pop, because the flag belongs to the level being closed. An empty container
    // skips the line break and stays "{}" or "[]".
    bool empty = _stack.back().empty;
    _stack.pop_back();
    if (!empty) {
        NewLine();
    }
    _out += bracket;
}

void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Null() {
    BeforeValue();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _out += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    // The longest texts, the smallest int64_t and the largest uint64_t, take 20 characters, so
    // to_chars cannot run out of room. It adds no terminator, hence the append up to result.ptr.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    _out.append(buffer, result.ptr);
}

void JsonWriter::UInt(uint64_t value) {
    BeforeValue();
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    _out.append(buffer, result.ptr);
}

// Kept apart from Double so that the value is formatted as a float: 0.1f gives "0.1", whereas
// widened to double it would need many more digits.
void JsonWriter::Float(float value) {
    BeforeValue();
    AppendFloating(_out, value);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendFloating(_out, value);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendQuoted(value);
}

void JsonWriter::AppendQuoted(std::string_view value) {
    _out += '"';
    size_t i = 0;
    while (i < value.size()) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                _out += "\\\"";
                break;
            case '\\':
                _out += "\\\\";
                break;
            case '\n':
                _out += "\\n";
                break;
            case '\r':
                _out += "\\r";
                break;
            case '\t':
                _out += "\\t";
                break;
            case '\b':
                _out += "\\b";
                break;
            case '\f':
                _out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    _out += "\\u00";
                    _out += kHex[c >> 4];
                    _out += kHex[c & 0x0F];
                } else {
                    _out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        size_t length = Utf8SequenceLength(value, i);
        // NEL and the line and paragraph separators are escaped as the
        // serializer does (they end lines in JavaScript).
        const bool nel = length == 2 && c == 0xC2 && static_cast<unsigned char>(value[i + 1]) == 0x85;
        const bool separator = length == 3 && c == 0xE2 && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
                               (static_cast<unsigned char>(value[i + 2]) == 0xA8 ||
                                static_cast<unsigned char>(value[i + 2]) == 0xA9);
        if (nel) {
            _out += "\\u0085";
            i += length;
        } else if (separator) {
            _out += static_cast<unsigned char>(value[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += length;
        } else if (length == 0) {
            // Only one byte is skipped, so a valid character right after a bad byte survives; each
            // byte that starts no valid sequence gives its own U+FFFD.
            _out += "\xEF\xBF\xBD";
            ++i;
        } else {
            _out.append(value.data() + i, length);
            i += length;
        }
    }
    _out += '"';
}

} // namespace kit
