#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// The two conversions between doubles and decimal digits that the runtime's
// number formatting and parsing are built on, reproduced bit for bit because
// saved texts and parsed configuration values depend on their quirks.
//
// - ToDigits gives the first `precision` significant digits of the exact
//   value, rounded half away from zero on the exact expansion (glibc's printf
//   rounds exact halves to even: 2.5 with one digit is "3" here, "2" there).
// - FromDigits is the runtime's parser core: at most 19 digits read exactly,
//   then scaled by powers of ten held in 64 bits with a slightly lossy
//   multiplication, then rounded once. It is not always the nearest double
//   (0.84551240822557 with one trailing zero more reads a unit higher), and
//   the round-trip format "R" decides between 15 and 17 digits with it, so
//   neither can use a correctly rounded strtod.
class DoubleDigits {
public:
    struct Digits {
        std::string digits; // exactly `precision` digits, trailing zeros kept; empty for zero
        int scale = 0;      // the value is 0.d1d2d3... * 10^scale
    };

    // |value| must be finite.
    static Digits ToDigits(double value, int precision);
    // `digits` (only '0'..'9', at most 50 are read) times 10^(scale - digits.size()).
    static double FromDigits(std::string_view digits, int scale, bool negative);
};

} // namespace kit
