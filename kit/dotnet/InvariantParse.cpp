#include "kit/dotnet/InvariantParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "kit/core/Ascii.h"
#include "kit/dotnet/InvariantText.h"

namespace kit {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Sign and magnitude of a decimal integer text; false on anything else or on
// a magnitude above `limit`.
bool ParseMagnitude(std::string_view text, uint64_t limit, bool& negative, uint64_t& magnitude) {
    text = InvariantText::TrimWhite(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    uint64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (limit - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

template <typename T> bool ParseSigned(std::string_view text, T& result) {
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseMagnitude(text, maxPositive + 1, negative, magnitude)) {
        return false;
    }
    if (!negative && magnitude > maxPositive) {
        return false;
    }
    result = negative ? static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1) : static_cast<T>(magnitude);
    return true;
}

template <typename T> bool ParseUnsigned(std::string_view text, T& result) {
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseMagnitude(text, std::numeric_limits<T>::max(), negative, magnitude)) {
        return false;
    }
    if (negative && magnitude != 0) {
        return false; // "-0" is still zero
    }
    result = static_cast<T>(magnitude);
    return true;
}

} // namespace

bool InvariantParse::TryParse(std::string_view text, int32_t& result) {
    return ParseSigned(text, result);
}

bool InvariantParse::TryParse(std::string_view text, int64_t& result) {
    return ParseSigned(text, result);
}

bool InvariantParse::TryParse(std::string_view text, uint32_t& result) {
    return ParseUnsigned(text, result);
}

bool InvariantParse::TryParse(std::string_view text, uint64_t& result) {
    return ParseUnsigned(text, result);
}

bool InvariantParse::TryParse(std::string_view text, double& result) {
    text = InvariantText::TrimWhite(text);
    if (text == "NaN") {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "+Infinity") {
        result = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-Infinity") {
        result = -std::numeric_limits<double>::infinity();
        return true;
    }
    // Check the shape ourselves: from_chars also takes "inf", "nan" and hex
    // forms that the runtime refuses, and no leading "+".
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    size_t i = 0;
    size_t integerDigits = 0;
    while (i < body.size() && IsDigit(body[i])) {
        ++i;
        ++integerDigits;
    }
    size_t fractionDigits = 0;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) {
            ++i;
            ++fractionDigits;
        }
    }
    if (integerDigits + fractionDigits == 0) {
        return false;
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < body.size() && IsDigit(body[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    if (i != body.size()) {
        return false;
    }
    double value = 0.0;
    const auto parsed = std::from_chars(body.data(), body.data() + body.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too large is refused; too small for a double reads as zero, as the
        // runtime has it.
        const size_t e = body.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && body[e + 1] == '-';
        if (!tiny) {
            return false;
        }
        value = 0.0;
    } else if (parsed.ec != std::errc() || parsed.ptr != body.data() + body.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

bool InvariantParse::TryParse(std::string_view text, float& result) {
    double value = 0.0;
    if (!TryParse(text, value)) {
        return false;
    }
    const float narrowed = static_cast<float>(value);
    if (std::isinf(narrowed) && std::isfinite(value)) {
        return false;
    }
    result = narrowed;
    return true;
}

bool InvariantParse::TryParse(std::string_view text, bool& result) {
    text = InvariantText::TrimWhite(text);
    if (kit::Ascii::EqualsIgnoringCase(text, "true")) {
        result = true;
        return true;
    }
    if (kit::Ascii::EqualsIgnoringCase(text, "false")) {
        result = false;
        return true;
    }
    return false;
}

} // namespace kit
