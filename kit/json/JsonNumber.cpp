/*
 * Turns a JSON value into a range-checked integer, a floating number or a boolean, or refuses it
 * with a reason. The integer and floating conversions pass the value through Classify, which sorts
 * it into a signed, unsigned or floating form or none, and then hold that form against the
 * target's own limits. The out parameter is assigned just before a return of true, so a refused
 * value leaves the caller's variable as it was. Nothing is kept between calls.
 */
#include "kit/json/JsonNumber.h"

#include <charconv>
#include <cmath>

#include "kit/json/JsonReadContext.h"

namespace kit {
namespace {

// A null `error` is allowed, for callers that need only the verdict; the text is then dropped.
void SetError(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
}

// The whole text must be consumed: "12abc" parses as 12 but stops at the 'a' and fails. from_chars
// takes neither leading spaces nor a '+', and a text too large for a double fails through `ec`.
bool ParseWholeDouble(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Folds ASCII letters of `text` only, whatever the locale; `lower` must already be in lower case
// or it can't match.
bool EqualsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != lower[i]) {
            return false;
        }
    }
    return true;
}

// A number as the JSON text holds it, in the widest form that keeps it exact.
struct Number {
    // Says which one of s, u and d holds the value; the other two stay 0.
    enum class Form { None, Signed, Unsigned, Floating } form = Form::None;
    int64_t s = 0;
    uint64_t u = 0;
    double d = 0;
};

// Booleans, null, arrays, objects and strings that don't parse come back as Form::None, which the
// callers report as "not a number".
Number Classify(const JsonValue& value) {
    Number n;
    switch (value.Kind()) {
    case JsonKind::Integer:
        n.form = Number::Form::Signed;
        n.s = value.GetInt();
        break;
    case JsonKind::Unsigned:
        n.form = Number::Form::Unsigned;
        n.u = value.GetUInt();
        break;
    case JsonKind::Float:
        n.form = Number::Form::Floating;
        n.d = value.GetFloat();
        break;
    case JsonKind::String: {
        const std::string& text = value.GetString();
        const char* begin = text.data();
        const char* end = begin + text.size();
        if (text.empty()) {
            break;
        }
        // The sign picks the parser: a negative text needs int64, while any other is read as
        // uint64 so that "18446744073709551615" stays exact.
        if (text[0] == '-') {
            int64_t s = 0;
            auto r = std::from_chars(begin, end, s);
            if (r.ec == std::errc() && r.ptr == end) {
                n.form = Number::Form::Signed;
                n.s = s;
                break;
            }
        } else {
            uint64_t u = 0;
            auto r = std::from_chars(begin, end, u);
            if (r.ec == std::errc() && r.ptr == end) {
                n.form = Number::Form::Unsigned;
                n.u = u;
                break;
            }
        }
        // Reached when the integer parse stops early, as at the '.' of "3.0", or overflows:
        // "18446744073709551616" becomes the double 2^64, which the range checks for integers then
        // refuse.
        double d = 0;
        if (ParseWholeDouble(text, d)) {
            n.form = Number::Form::Floating;
            n.d = d;
        }
        break;
    }
    default:
        break;
    }
    return n;
}

std::string NotANumber(const JsonValue& value, std::string_view typeName) {
    return value.Preview() + " is not a number (" + std::string(typeName) + " expected)";
}

std::string OutOfRange(const JsonValue& value, std::string_view typeName) {
    return value.Preview() + " is out of range for " + std::string(typeName);
}

} // namespace

bool JsonNumber::ToSigned(const JsonValue& value, int64_t min, int64_t max, std::string_view typeName, int64_t& out,
                          std::string* error) {
    Number n = Classify(value);
    switch (n.form) {
    case Number::Form::None:
        SetError(error, NotANumber(value, typeName));
        return false;
    case Number::Form::Signed:
        if (n.s < min || n.s > max) {
            SetError(error, OutOfRange(value, typeName));
            return false;
        }
        out = n.s;
        return true;
    case Number::Form::Unsigned:
        // Compared as unsigned, because a value above int64's maximum would turn negative if it
        // were cast first. This relies on `max` not being negative, since the cast would make it a
        // huge limit.
        if (n.u > static_cast<uint64_t>(max)) {
            SetError(error, OutOfRange(value, typeName));
            return false;
        }
        out = static_cast<int64_t>(n.u);
        return true;
    case Number::Form::Floating:
        // 3.7 truncates to 3 and is refused, while 3.0 equals its own trunc and goes on. Infinity
        // equals its trunc too, so isfinite is what stops it here.
        if (!std::isfinite(n.d) || std::trunc(n.d) != n.d) {
            SetError(error, value.Preview() + " is not a whole number (" + std::string(typeName) + " expected)");
            return false;
        }
        // 2^63 is the first double past int64; compare before converting.
        if (n.d < -9223372036854775808.0 || n.d >= 9223372036854775808.0) {
            SetError(error, OutOfRange(value, typeName));
            return false;
        }
        {
            // The cast is exact by now, so the target's limits are checked on the integer: 300.0
            // for an int8 becomes 300, which is above 127. A double could not hold int64's maximum
            // exactly for such a comparison.
            auto whole = static_cast<int64_t>(n.d);
            if (whole < min || whole > max) {
                SetError(error, OutOfRange(value, typeName));
                return false;
            }
            out = whole;
        }
        return true;
    }
    return false;
}

bool JsonNumber::ToUnsigned(const JsonValue& value, uint64_t max, std::string_view typeName, uint64_t& out,
                            std::string* error) {
    Number n = Classify(value);
    switch (n.form) {
    case Number::Form::None:
        SetError(error, NotANumber(value, typeName));
        return false;
    case Number::Form::Signed:
        // The sign test has to come first: -1 cast to uint64 is 18446744073709551615, which would
        // pass when `max` is that same number.
        if (n.s < 0 || static_cast<uint64_t>(n.s) > max) {
            SetError(error, OutOfRange(value, typeName));
            return false;
        }
        out = static_cast<uint64_t>(n.s);
        return true;
    case Number::Form::Unsigned:
        if (n.u > max) {
            SetError(error, OutOfRange(value, typeName));
            return false;
        }
        out = n.u;
        return true;
    case Number::Form::Floating:
        if (!std::isfinite(n.d) || std::trunc(n.d) != n.d) {
            SetError(error, value.Preview() + " is not a whole number (" + std::string(typeName) + " expected)");
            return false;
        }
        // 2^64 is the first double past uint64, and converting a double outside the target's range
        // is undefined, so this precedes the cast. -0.0 is not below 0 and gives 0.
        if (n.d < 0 || n.d >= 18446744073709551616.0) {
            SetError(error, OutOfRange(value, typeName));
            return false;
        }
        {
            auto whole = static_cast<uint64_t>(n.d);
            if (whole > max) {
                SetError(error, OutOfRange(value, typeName));
                return false;
            }
            out = whole;
        }
        return true;
    }
    return false;
}

bool JsonNumber::ToFloating(const JsonValue& value, bool single, double& out, std::string* error) {
    std::string_view typeName = single ? "float" : "double";
    // These three spellings are matched exactly, before Classify. Other spellings that from_chars
    // takes, such as "inf", reach the finiteness check below and are refused.
    if (value.IsString()) {
        const std::string& text = value.GetString();
        if (text == "NaN") {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (text == "Infinity") {
            out = std::numeric_limits<double>::infinity();
            return true;
        }
        if (text == "-Infinity") {
            out = -std::numeric_limits<double>::infinity();
            return true;
        }
    }
    Number n = Classify(value);
    double result = 0;
    switch (n.form) {
    case Number::Form::None:
        SetError(error, NotANumber(value, typeName));
        return false;
    case Number::Form::Signed:
        result = static_cast<double>(n.s);
        break;
    case Number::Form::Unsigned:
        result = static_cast<double>(n.u);
        break;
    case Number::Form::Floating:
        result = n.d;
        break;
    }
    // A float takes every double that rounds to a finite float:
    // "3.4028235e38", as the serializer writes float.MaxValue's neighbour
    // texts, is just above float.MaxValue and still reads as it.
    if (!std::isfinite(result) || (single && std::isinf(static_cast<float>(result)))) {
        SetError(error, OutOfRange(value, typeName));
        return false;
    }
    // `out` is a double even when `single` is set; the rounding to float is left to
    // JsonNumber::Read.
    out = result;
    return true;
}

// Floats are refused whatever their value, even 1.0, and so is the string "1": among strings only
// the two words count.
bool JsonNumber::ToBool(const JsonValue& value, bool& out, std::string* error) {
    switch (value.Kind()) {
    case JsonKind::Bool:
        out = value.GetBool();
        return true;
    case JsonKind::Integer:
        out = value.GetInt() != 0;
        return true;
    case JsonKind::Unsigned:
        out = value.GetUInt() != 0;
        return true;
    case JsonKind::String:
        if (EqualsLower(value.GetString(), "true")) {
            out = true;
            return true;
        }
        if (EqualsLower(value.GetString(), "false")) {
            out = false;
            return true;
        }
        break;
    default:
        break;
    }
    SetError(error, value.Preview() + " is not a boolean");
    return false;
}

void JsonNumber::Report(JsonReadContext& ctx, const std::string& error) { ctx.Error(error); }

} // namespace kit
