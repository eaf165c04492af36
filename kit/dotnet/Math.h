#pragma once

#include <cstdint>

namespace kit {

enum class MidpointRounding { ToEven = 0, AwayFromZero = 1 };

// Rounding as the runtime's Math.Round does it. The default everywhere in the
// game is halves to even (2.5 -> 2, 3.5 -> 4); AwayFromZero is there for the
// few places that ask for it.
//
// Round(value, digits) scales by 10^digits, rounds and scales back in double
// precision, like the runtime: 1.25 is an exact half and goes to 1.2, while
// 1.005 is stored just below its half and goes to 1.0 even away from zero.
// Digits outside 0..15 log one error and are clamped.
class Math {
public:
    static double Round(double value, MidpointRounding mode = MidpointRounding::ToEven);
    static double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven);

    // Round, then convert the way the runtime's (int) cast does on x86-64: NaN
    // and values outside the int range give int.MinValue rather than
    // undefined behaviour.
    static int32_t RoundToInt(double value, MidpointRounding mode = MidpointRounding::ToEven);
    static int64_t RoundToLong(double value, MidpointRounding mode = MidpointRounding::ToEven);
    static int32_t ToInt32(double truncatedTowardZero);
    static int64_t ToInt64(double truncatedTowardZero);
};

} // namespace kit
