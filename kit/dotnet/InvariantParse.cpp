/*
 * Turns text into integers, reals and booleans by fixed rules, whatever the device locale. The
 * integer overloads share ParseMagnitude, which splits off the sign and checks a limit, and two
 * templates then fit the magnitude to the target type. A real takes two passes: the first checks
 * the shape of the whole text, the second collects significant digits and a decimal scale for
 * DoubleDigits::FromDigits. The second pass relies on the first and does not check characters
 * again. Results are assigned just before a successful return, so refused text leaves the caller's
 * value alone.
 */
#include "kit/dotnet/InvariantParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "kit/core/Ascii.h"
#include "kit/dotnet/DoubleDigits.h"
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
        // The test comes before the multiplication so that the new value can neither pass the
        // limit nor wrap round. With limit 2147483648 a last digit of 8 allows a value up to
        // 214748364, so "2147483648" passes; a last digit of 9 allows 214748363, so "2147483649"
        // is refused.
        if (value > (limit - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

template <typename T> bool ParseSigned(std::string_view text, T& result) {
    // The negative side of a signed type reaches one further than the positive side, so the shared
    // limit is the maximum plus one and a positive text of exactly that size is refused separately
    // below.
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    bool negative = false;
    uint64_t magnitude = 0;
    if (!ParseMagnitude(text, maxPositive + 1, negative, magnitude)) {
        return false;
    }
    if (!negative && magnitude > maxPositive) {
        return false;
    }
    // Takes 1 off before negating and again afterwards, because a magnitude of 2^63 does not fit
    // in int64_t. For "-0" the magnitude minus 1 wraps to all ones, converts to -1, and the result
    // is 0.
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
        // The runtime's NaN has its sign bit set (0/0 on x86).
        result = -std::numeric_limits<double>::quiet_NaN();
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
    // One digit on either side of the point is enough, so "5." and ".5" pass while "." and "e5"
    // stop here.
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
    // The digits go through the runtime's own conversion, which is not always
    // the nearest double (about one long decimal in fifty reads a unit off);
    // configuration values must come out as the game always read them.
    std::string digits;
    // The collected value is 0.d1d2d3... * 10^scale: "12.5" gives digits "125" and scale 2,
    // "0.005" gives "5" and scale -2.
    int scale = 0;
    bool nonZeroSeen = false;
    size_t k = 0;
    for (; k < body.size() && body[k] != 'e' && body[k] != 'E'; ++k) {
        const char c = body[k];
        if (c == '.') {
            continue;
        }
        const bool beforePoint = k < integerDigits;
        if (c != '0') {
            nonZeroSeen = true;
        }
        if (!nonZeroSeen) {
            if (!beforePoint) {
                --scale; // zeros between the point and the first digit
            }
            continue;
        }
        // Digits after the fiftieth are dropped, but those before the point still raise the scale,
        // so the size of the number stays right.
        if (digits.size() < 50) {
            digits += c;
        }
        if (beforePoint) {
            ++scale;
        }
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (k < body.size()) {
        int exponent = 0;
        bool exponentNegative = false;
        size_t e = k + 1;
        if (body[e] == '+' || body[e] == '-') {
            exponentNegative = body[e] == '-';
            ++e;
        }
        for (; e < body.size(); ++e) {
            // Stops taking digits once the exponent has six of them, at most 999999, so a long run
            // of exponent digits cannot overflow the int.
            if (exponent < 100000) {
                exponent = exponent * 10 + (body[e] - '0');
            }
        }
        scale += exponentNegative ? -exponent : exponent;
    }
    // This has to come before the scale checks: "0e999" is zero, not a value out of range.
    if (digits.empty()) {
        // Zero loses its sign: "-0.0" reads as 0, as the runtime has it.
        result = 0.0;
        return true;
    }
    if (scale > 400) {
        return false;
    }
    if (scale < -400) {
        result = 0.0; // too small for a double reads as zero
        return true;
    }
    const double value = DoubleDigits::FromDigits(digits, scale, negative);
    if (std::isinf(value)) {
        return false; // too large is refused
    }
    // A tiny negative value can come back as -0.0, which compares equal to 0.0 and is replaced by
    // the plain zero.
    result = value == 0.0 ? 0.0 : value;
    return true;
}

bool InvariantParse::TryParse(std::string_view text, float& result) {
    double value = 0.0;
    if (!TryParse(text, value)) {
        return false;
    }
    const float narrowed = static_cast<float>(value);
    // A text of "Infinity" passes because the double is already infinite, while "1e39" is finite
    // as a double and turns infinite just by narrowing, so it is refused.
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
