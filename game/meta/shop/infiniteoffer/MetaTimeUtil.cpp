/*
 * Turns calendar texts into date-times and back, with the empty text and the minimum date-time
 * standing for each other in both directions.
 */
#include "game/meta/shop/infiniteoffer/MetaTimeUtil.h"

#include "kit/core/Log.h"

namespace Game::Shop {

std::optional<kit::DateTime> MetaTimeUtil::GetDateFromString(std::string_view text) {
    if (text.empty()) {
        kit::Log::Info("date string is empty in debugger. Set appropriate dates for events");
        return kit::DateTime::MinValue();
    }
    kit::DateTime date;
    if (!kit::DateTime::TryParseExact(text, DateFormat, date)) {
        kit::Log::Error("MetaTimeUtil: \"" + std::string(text) + "\" is no date of the form " + DateFormat);
        // An unset date comes back as a value and a malformed one as nullopt, so callers can tell
        // them apart.
        return std::nullopt;
    }
    return date;
}

std::string MetaTimeUtil::GetStringFromDate(kit::DateTime date) {
    if (date == kit::DateTime::MinValue()) {
        return {};
    }
    return date.ToString(DateFormat);
}

} // namespace Game::Shop
