/*
 * Answers boss and port questions by searching a unit's reflected name for a word, ignoring letter
 * case.
 */
#include "game/battle/flow/types/UnitTypeExtensions.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/core/Ascii.h"
#include "kit/reflect/TypeOf.h"

namespace Game {
namespace {

// A value without a member (11) has no name and contains nothing.
bool NameContains(UnitType unitType, std::string_view needle) {
    const std::string* name =
        kit::EnumOf<UnitType>().NameOf(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(unitType))));
    if (!name) {
        return false;
    }
    const std::string_view text(*name);
    // Adding the needle's size on the left, rather than subtracting it from the unsigned text
    // size, keeps a name shorter than the needle from wrapping: the loop then runs zero times.
    for (size_t start = 0; start + needle.size() <= text.size(); ++start) {
        if (kit::Ascii::EqualsIgnoringCase(text.substr(start, needle.size()), needle)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool UnitTypeExtensions::IsBoss(UnitType unitType) {
    return NameContains(unitType, "Boss");
}

bool UnitTypeExtensions::IsPort(UnitType unitType) {
    return NameContains(unitType, "Port");
}

} // namespace Game
