#include "kit/dotnet/DoubleDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kit {

namespace {

// ---- powers of ten as the runtime holds them ----------------------------------
//
// Each table entry is a 64-bit mantissa with its top bit set and a binary
// exponent. The runtime's tables are successive powers of four seeds (10,
// 10^16, 0.1 and 10^-16) taken with a rounding multiplication; regenerating
// them here from the seeds gives the very same words, including the entries
// that are not the nearest 64-bit value (10^-2 ends in ...70B, not ...70A).

struct Power {
    uint64_t mantissa;
    int exponent;
};

constexpr uint64_t Mul32(uint64_t a, uint64_t b) { return (a & 0xFFFFFFFFu) * (b & 0xFFFFFFFFu); }

constexpr Power MultiplyRounded(Power a, Power b) {
    const uint64_t hilo =
        ((Mul32(a.mantissa >> 32, b.mantissa) >> 1) + (Mul32(a.mantissa, b.mantissa >> 32) >> 1) +
         (Mul32(a.mantissa, b.mantissa) >> 33)) >>
        30;
    uint64_t value = Mul32(a.mantissa >> 32, b.mantissa >> 32) + (hilo >> 1) + (hilo & 1);
    int exponent = a.exponent + b.exponent;
    if ((value & 0x8000000000000000ull) == 0) {
        value <<= 1;
        --exponent;
    }
    return {value, exponent};
}

template <size_t N>
constexpr std::array<Power, N> Powers(Power seed) {
    std::array<Power, N> table{};
    Power current = seed;
    for (size_t i = 0; i < N; ++i) {
        table[i] = current;
        current = MultiplyRounded(current, seed);
    }
    return table;
}

constexpr auto kTens = Powers<15>({0xA000000000000000ull, 4});            // 10^1 .. 10^15
constexpr auto kTenths = Powers<15>({0xCCCCCCCCCCCCCCCDull, -3});         // 10^-1 .. 10^-15
constexpr auto kTensBy16 = Powers<21>({0x8E1BC9BF04000000ull, 54});       // 10^16 .. 10^336
constexpr auto kTenthsBy16 = Powers<21>({0xE69594BEC44DE160ull, -53});    // 10^-16 .. 10^-336

static_assert(kTenths[1].mantissa == 0xA3D70A3D70A3D70Bull, "the runtime's 10^-2");
static_assert(kTens[14].mantissa == 0xE35FA931A0000000ull && kTens[14].exponent == 50, "10^15 is exact");

// The parser's multiplication: the low halves' product is dropped, so the
// result can be a few units low in its last bits.
uint64_t MultiplyLossy(uint64_t a, uint64_t b, int& exponent) {
    uint64_t value = Mul32(a >> 32, b >> 32) + (Mul32(a >> 32, b) >> 32) + (Mul32(a, b >> 32) >> 32);
    if ((value & 0x8000000000000000ull) == 0) {
        value <<= 1;
        --exponent;
    }
    return value;
}

uint64_t DigitsToInt(std::string_view digits) {
    uint64_t value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

// GCC and Clang both have it; __extension__ keeps the pedantic warning quiet.
__extension__ typedef unsigned __int128 Uint128;

// The exact decimal digits of |value| = m * 2^e when they fit in 128 bits:
// an integer below 2^127, or a fraction with at most 31 binary places (its
// expansion then ends after as many decimal places), which covers every
// short number a save or configuration holds (1.0, 100, 0.25, 1e-5 does
// not: it goes the long way). Writes the digits without leading zeros and
// returns their count, or 0 when the value does not fit.
int ExactDigits(double value, char (&out)[40], int& fractionDigits) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & 0x000FFFFFFFFFFFFFull;
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= 0x0010000000000000ull;
        exponent = biased - 1075;
    }
    if (mantissa == 0) {
        return 0;
    }
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    Uint128 n = mantissa;
    fractionDigits = 0;
    if (exponent >= 0) {
        if (std::bit_width(mantissa) + exponent > 127) {
            return 0;
        }
        n <<= exponent;
    } else {
        // m / 2^k = m * 5^k / 10^k: an odd m times 5^k ends in a non-zero digit.
        if (exponent < -31) {
            return 0;
        }
        fractionDigits = -exponent;
        Uint128 five = 1;
        for (int i = 0; i < fractionDigits; ++i) {
            five *= 5;
        }
        n *= five;
    }
    // Two 64-bit halves of at most 19 decimal digits each keep the division
    // by ten in machine words.
    constexpr uint64_t kTen19 = 10000000000000000000ull;
    char reversed[40];
    int length = 0;
    auto put = [&reversed, &length](uint64_t part, bool padded) {
        int written = 0;
        while (part != 0 || (padded && written < 19)) {
            reversed[length++] = static_cast<char>('0' + part % 10);
            part /= 10;
            ++written;
        }
    };
    const auto low = static_cast<uint64_t>(n % kTen19);
    const Uint128 rest = n / kTen19;
    if (rest == 0) {
        put(low, false);
    } else {
        put(low, true);
        const auto middle = static_cast<uint64_t>(rest % kTen19);
        const auto high = static_cast<uint64_t>(rest / kTen19);
        if (high == 0) {
            put(middle, false);
        } else {
            put(middle, true);
            put(high, false);
        }
    }
    for (int i = 0; i < length; ++i) {
        out[i] = reversed[length - 1 - i];
    }
    return length;
}

// "d.ddd...e[+-]xx" with `decimals` digits after the point, correctly
// rounded, as printf's %.*e writes it; NUL-terminated.
void PrintScientific(double value, int decimals, char* first, char* last) {
    const std::to_chars_result printed = std::to_chars(first, last - 1, value, std::chars_format::scientific, decimals);
    *printed.ptr = '\0';
}

} // namespace

DoubleDigits::Digits DoubleDigits::ToDigits(double value, int precision) {
    Digits result;
    value = std::fabs(value);
    if (value == 0.0 || precision <= 0) {
        return result;
    }
    std::string all;
    char exact[40];
    int fractionDigits = 0;
    if (const int length = ExactDigits(value, exact, fractionDigits); length > 0) {
        // The whole expansion: nothing to decide beyond its last digit.
        all.assign(exact, static_cast<size_t>(length));
        if (static_cast<int>(all.size()) <= precision) {
            all.resize(static_cast<size_t>(precision) + 1, '0');
        }
        result.scale = length - fractionDigits;
    } else {
        // Half away from zero needs the exact digit after the last kept one.
        // The print rounds correctly at the precision asked for, so ask for a
        // few digits more; only when those extra digits come out all zero
        // could a carry have reached the deciding digit, and then the full
        // expansion (a double has at most 767 significant digits) settles it.
        char small[64];
        std::vector<char> large;
        const char* text = small;
        bool ambiguous = true;
        if (precision + 30 <= static_cast<int>(sizeof small)) {
            PrintScientific(value, precision + 20, small, small + sizeof small);
            for (int i = precision + 2; i < precision + 22; ++i) {
                if (small[i] != '0') {
                    ambiguous = false;
                    break;
                }
            }
        }
        if (ambiguous) {
            large.resize(1000);
            PrintScientific(value, 780, large.data(), large.data() + large.size());
            text = large.data();
        }
        // text is "d.ddd...e[+-]xx"
        all += text[0];
        const char* p = text + 2;
        while (*p >= '0' && *p <= '9') {
            all += *p++;
        }
        result.scale = std::atoi(p + 1) + 1;
    }
    result.digits = all.substr(0, static_cast<size_t>(precision));
    if (all[static_cast<size_t>(precision)] >= '5') {
        int i = precision - 1;
        while (i >= 0 && result.digits[static_cast<size_t>(i)] == '9') {
            result.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++result.digits[static_cast<size_t>(i)];
        } else {
            result.digits.insert(result.digits.begin(), '1');
            result.digits.pop_back();
            ++result.scale;
        }
    }
    return result;
}

double DoubleDigits::FromDigits(std::string_view digits, int scale, bool negative) {
    if (digits.size() > 50) {
        digits = digits.substr(0, 50);
    }
    const int total = static_cast<int>(digits.size());
    int remaining = total;
    size_t start = 0;
    while (start < digits.size() && digits[start] == '0') {
        ++start;
        --remaining;
    }
    uint64_t bits = 0;
    if (remaining > 0) {
        const std::string_view src = digits.substr(start);
        int count = remaining < 9 ? remaining : 9;
        remaining -= count;
        uint64_t value = DigitsToInt(src.substr(0, static_cast<size_t>(count)));
        if (remaining > 0) {
            count = remaining < 9 ? remaining : 9;
            remaining -= count;
            const Power& power = kTens[static_cast<size_t>(count - 1)];
            const auto multiplier = static_cast<uint32_t>(power.mantissa >> (64 - power.exponent));
            value = Mul32(value, multiplier) + DigitsToInt(src.substr(9, static_cast<size_t>(count)));
        }
        const int decimalScale = scale - (total - remaining);
        const int absScale = decimalScale < 0 ? -decimalScale : decimalScale;
        if (absScale >= 22 * 16) {
            bits = decimalScale > 0 ? 0x7FF0000000000000ull : 0;
        } else {
            int exponent = 64;
            for (int shift : {32, 16, 8, 4, 2, 1}) {
                if ((value >> (64 - shift)) == 0) {
                    value <<= shift;
                    exponent -= shift;
                }
            }
            // The tables of tenths share the exponents of the tens: 10^-n is
            // held as 2^(1 - e(10^n)) times its mantissa.
            if (const int index = absScale & 15; index != 0) {
                const Power& power = decimalScale < 0 ? kTenths[static_cast<size_t>(index - 1)]
                                                      : kTens[static_cast<size_t>(index - 1)];
                const int tensExponent = kTens[static_cast<size_t>(index - 1)].exponent;
                exponent += decimalScale < 0 ? 1 - tensExponent : tensExponent;
                value = MultiplyLossy(value, power.mantissa, exponent);
            }
            if (const int index = absScale >> 4; index != 0) {
                const Power& power = decimalScale < 0 ? kTenthsBy16[static_cast<size_t>(index - 1)]
                                                      : kTensBy16[static_cast<size_t>(index - 1)];
                const int tensExponent = kTensBy16[static_cast<size_t>(index - 1)].exponent;
                exponent += decimalScale < 0 ? 1 - tensExponent : tensExponent;
                value = MultiplyLossy(value, power.mantissa, exponent);
            }
            // Round the 64 bits to 53 once, halves to even.
            if ((value & (1u << 10)) != 0) {
                uint64_t rounded = value + ((1u << 10) - 1) + ((value >> 11) & 1);
                if (rounded < value) {
                    rounded = (rounded >> 1) | 0x8000000000000000ull;
                    ++exponent;
                }
                value = rounded;
            }
            exponent += 0x3FE;
            if (exponent <= 0) {
                if (exponent == -52 && value >= 0x8000000000000058ull) {
                    bits = 1; // between half the smallest step and the step: the step
                } else if (exponent <= -52) {
                    bits = 0;
                } else {
                    bits = value >> (-exponent + 11 + 1);
                }
            } else if (exponent >= 0x7FF) {
                bits = 0x7FF0000000000000ull;
            } else {
                bits = (static_cast<uint64_t>(exponent) << 52) + ((value >> 11) & 0x000FFFFFFFFFFFFFull);
            }
        }
    }
    if (negative) {
        bits |= 0x8000000000000000ull;
    }
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

} // namespace kit
