#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kit {

// One argument of a composite format. Holds a view of string arguments, so it
// lives only as long as the call it is passed to.
class FormatArg {
public:
    FormatArg() : _kind(Kind::None) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                               !std::is_same_v<T, char>,
                                           int> = 0>
    FormatArg(T value) : _bytes(static_cast<uint8_t>(sizeof(T))) {
        if constexpr (std::is_signed_v<T>) {
            _kind = Kind::Signed;
            _signed = value;
        } else {
            _kind = Kind::Unsigned;
            _unsigned = value;
        }
    }
    FormatArg(double value) : _kind(Kind::Double), _double(value) {}
    FormatArg(float value) : _kind(Kind::Float), _float(value) {}
    FormatArg(bool value) : _kind(Kind::Bool), _bool(value) {}
    FormatArg(char value) : _kind(Kind::Char), _char(value) {}
    FormatArg(const char* value) : _kind(Kind::Text), _text(value == nullptr ? "" : value) {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}

    // The runtime's ToString(format) in the invariant culture; bools are
    // "True" / "False", texts ignore the format.
    std::string ToString(std::string_view format) const;

private:
    enum class Kind { None, Signed, Unsigned, Double, Float, Bool, Char, Text };
    Kind _kind;
    uint8_t _bytes = 8; // integers: the width of their type, for hexadecimal
    union {
        int64_t _signed;
        uint64_t _unsigned;
        double _double;
        float _float;
        bool _bool;
        char _char;
    };
    std::string_view _text;
};

// The runtime's composite formatting: "{index[,alignment][:format]}" items,
// "{{" and "}}" for literal braces, invariant culture. Localised texts and log
// lines are written this way ("{0} / {1:N0}").
//
// A broken pattern (an unclosed brace, an index without argument) is outside
// data more often than not (a translated text); it logs one error and comes
// back unformatted instead of failing the caller.
class StringFormat {
public:
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return FormatList(pattern, list, sizeof...(Args));
    }

    static std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count);
    // The same for callers that report a broken pattern their own way: false
    // (out empty, the reason given) instead of the log line.
    static bool TryFormatList(std::string_view pattern, const FormatArg* args, size_t count, std::string& out,
                              std::string* reason = nullptr);
};

} // namespace kit
