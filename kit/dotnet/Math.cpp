#include "kit/dotnet/Math.h"

#include <cmath>
#include <limits>
#include <string>

#include "kit/core/Log.h"

namespace kit {

namespace {

constexpr double kRoundLimit = 1e16; // above this every double is already whole
constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The runtime's own steps: floor(x + 0.5), one less when x was an exact
// half below an odd number. The addition rounds, so 0.49999999999999994 (the
// largest double below one half) comes out as 1, not 0. That is a fault of
// the runtime, kept because stored values were rounded this way.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // Whole numbers stay as they are (the runtime tests this through a cast to
    // long; every double from 2^52 up is whole).
    if (std::fabs(value) >= 4503599627370496.0 || value == std::trunc(value)) {
        return value;
    }
    double result = std::floor(value + 0.5);
    if (value == std::floor(value) + 0.5 && std::fmod(result, 2.0) != 0.0) {
        result -= 1.0;
    }
    return std::copysign(result, value);
}

} // namespace

double Math::Round(double value, MidpointRounding mode) {
    return mode == MidpointRounding::AwayFromZero ? std::round(value) : RoundHalfEven(value);
}

double Math::Round(double value, int digits, MidpointRounding mode) {
    if (digits < 0 || digits > 15) {
        Log::Error("Math.Round: digits " + std::to_string(digits) + " outside 0..15; clamped");
        digits = digits < 0 ? 0 : 15;
    }
    if (std::fabs(value) < kRoundLimit) {
        const double power10 = kPower10[digits];
        value *= power10;
        value = Round(value, mode);
        value /= power10;
    }
    return value;
}

int32_t Math::ToInt32(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int64_t Math::ToInt64(double value) {
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

int32_t Math::RoundToInt(double value, MidpointRounding mode) {
    return ToInt32(Round(value, mode));
}

int64_t Math::RoundToLong(double value, MidpointRounding mode) {
    return ToInt64(Round(value, mode));
}

} // namespace kit
