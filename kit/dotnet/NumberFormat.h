#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace kit {

// Number to text as the runtime's ToString(format) writes it in the invariant
// culture ("." decimal point, "," group separator, "-" sign, "Infinity",
// "NaN", percent written "n %").
//
// Standard formats: G[n] (the default), F[n], N[n], P[n], D[n] (integers),
// E[n], R. Without a precision F, N and P take 2 decimals. Custom formats:
// "0" and "#" placeholders, ".", "," (grouping between integer placeholders,
// scaling by 1000 just before the point), "%", "‰", quoted literals, "\"
// escapes and up to three ";" sections (positive;negative;zero).
//
// Rounding follows the classic runtime the game shipped on: a double is
// first reduced to 15 significant digits (a float to 7), then rounded at the
// requested position with halves away from zero. So 1.005.ToString("F2") is
// "1.01" and 0.125f with "F2" is "0.13", unlike Math.Round; a value that
// rounds to zero loses its sign ("-0.001" with "F2" is "0.00").
//
// A format the runtime would reject (an unknown letter, D on a fraction) logs
// one error and falls back to G.
class NumberFormat {
public:
    static std::string Format(double value, std::string_view format = {});
    static std::string Format(float value, std::string_view format = {});
    // Every integer type, with its exact digits.
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    static std::string Format(T value, std::string_view format = {}) {
        if constexpr (std::is_signed_v<T>) {
            return FormatSigned(static_cast<int64_t>(value), format, static_cast<int>(sizeof(T)));
        } else {
            return FormatUnsigned(static_cast<uint64_t>(value), format, static_cast<int>(sizeof(T)));
        }
    }

private:
    static std::string FormatSigned(int64_t value, std::string_view format, int bytes);
    static std::string FormatUnsigned(uint64_t value, std::string_view format, int bytes);
};

} // namespace kit
