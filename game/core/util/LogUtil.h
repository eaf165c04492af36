#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Core {

enum class LogContext : uint8_t { BonusMission = 0, RewardsCalendar = 1, AutoBattle = 2, InfiniteOffer = 3 };

std::string_view ToString(LogContext context);

// Messages of the meta features, coloured per feature so they stand out in the
// log viewer. No level filter.
class LogUtil {
public:
    static void Log(LogContext context, std::string_view message);
    static void LogError(LogContext context, std::string_view message);

    // "<color=#RRGGBB>[Context]: message</color>"
    static std::string Format(LogContext context, std::string_view message);
    // The context's colour as six upper-case hex digits; the same in every run.
    static std::string ColorOf(LogContext context);
};

} // namespace Game::Core
