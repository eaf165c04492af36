#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/dotnet/DateTime.h"

namespace Game::Shop {

// The meta events' calendar dates: texts "dd.MM.yyyy" in the invariant
// culture, read as the first moment of that day.
class MetaTimeUtil {
public:
    static constexpr const char* DateFormat = "dd.MM.yyyy";

    // An empty text is the minimum date-time, logged ("date string is empty in
    // debugger. Set appropriate dates for events"). A text of any other form,
    // or a day that does not exist (29.02 outside a leap year), is no date:
    // one logged error, and the caller decides what that means.
    static std::optional<kit::DateTime> GetDateFromString(std::string_view text);
    // The empty text for the minimum date-time, else "dd.MM.yyyy".
    static std::string GetStringFromDate(kit::DateTime date);
};

} // namespace Game::Shop
