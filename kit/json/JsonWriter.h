#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Streams JSON text into a string. The mapping layer writes through this so
// that no header needs the JSON library; converters use it the same way.
// Misuse (a value where a key is due) is not checked: the callers are our own
// codecs, and the tests read everything they write back.
class JsonWriter {
public:
    explicit JsonWriter(bool indented = false, int indentSize = 2);

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void UInt(uint64_t value);
    // The runtime's round-trip text (NumberFormat "R"); integral values keep a
    // ".0" so that readers see a floating-point number. Non-finite values are
    // written as the strings "NaN", "Infinity" and "-Infinity", which the
    // checked number reader accepts again.
    void Float(float value);
    void Double(double value);
    // Quotes, backslashes, control characters, U+0085, U+2028 and U+2029 are
    // escaped, everything else is written as it is. Invalid UTF-8 is replaced
    // by U+FFFD: one bad byte in a player-entered name must not make the whole
    // saved document unreadable.
    void String(std::string_view value);

    // How many objects and arrays are open.
    size_t Depth() const { return _stack.size(); }
    const std::string& Text() const { return _out; }
    std::string Take() { return std::move(_out); }

private:
    struct Level {
        bool isObject = false;
        bool empty = true;
    };

    void BeforeValue();
    void AppendQuoted(std::string_view value);
    void NewLine();
    void Close(char bracket);

    std::string _out;
    std::vector<Level> _stack;
    bool _afterKey = false;
    bool _indented;
    int _indentSize;
};

} // namespace kit
