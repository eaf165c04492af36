#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Core {

class StringExtensions {
public:
    // The number divided by the largest power of 1000 that it reaches (K, M,
    // B, T, Qdt, Qnt, Sxt, Spt, Oct, Nt, Dc, Und), rounded to at most `digits`
    // decimals with halves to even and written without trailing zeros:
    // 1250 -> "1.2K", 1500 -> "1.5K", 999999 -> "1000K" (divided first, rounded
    // after), 999.96 -> "1000", -5000 -> "-5000" (negatives keep their digits).
    // The powers are single-precision floats, as the counters always were, so
    // the boundaries from 1000^4 up sit a hair below the exact powers.
    // Digits outside 0..15 throw std::out_of_range.
    static std::string ReturnWithUnit(double target, int digits);
    static std::string ReturnWithUnit(int64_t target, int digits) {
        return ReturnWithUnit(static_cast<double>(target), digits);
    }
    static std::string ReturnWithUnit(float target, int digits) {
        return ReturnWithUnit(static_cast<double>(target), digits);
    }
    static std::string ReturnWithUnit(int32_t target, int digits) {
        return ReturnWithUnit(static_cast<double>(target), digits);
    }
    static std::string ReturnWithUnit(uint32_t target, int digits) {
        return ReturnWithUnit(static_cast<double>(target), digits);
    }

    // "PlaneHunt" -> "Plane Hunt": a space before every capital that is not
    // the first character and does not follow white space. ASCII capitals
    // only: the names it is used on are class and enum names.
    static std::string AddSpaces(std::string_view target);
};

} // namespace Game::Core
