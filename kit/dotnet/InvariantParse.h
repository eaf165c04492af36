#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

// Text to number the way the runtime parses with the invariant culture, for
// data that comes from files, servers and preferences. Every function returns
// false and leaves `result` untouched on anything but a whole, well-formed
// number: empty or blank text, stray characters ("12abc", "1.2.3"), hex,
// overflow of the target type.
//
// Accepted: surrounding white space (tab, line breaks, space), one leading
// sign; for integers decimal digits only; for reals digits with an optional
// "." part (".5" and "5." included), an optional exponent ("1e-3") and the
// invariant symbols "Infinity", "-Infinity", "NaN".
//
// Group separators are refused on purpose: "1,5" would otherwise read as 15,
// which is how a device-locale decimal text silently turns into garbage.
class InvariantParse {
public:
    static bool TryParse(std::string_view text, int32_t& result);
    static bool TryParse(std::string_view text, int64_t& result);
    static bool TryParse(std::string_view text, uint32_t& result);
    static bool TryParse(std::string_view text, uint64_t& result);
    // A float is parsed as a double and then narrowed, as the runtime does; a
    // value beyond the float range is refused rather than made infinite.
    static bool TryParse(std::string_view text, float& result);
    static bool TryParse(std::string_view text, double& result);
    // "True" / "False" in any letter case.
    static bool TryParse(std::string_view text, bool& result);
};

} // namespace kit
