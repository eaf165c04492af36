/*
 * Reports the opening and closing of the win screen as two tutorial funnel steps. The opening
 * stores a start time, which the closing subtracts from the current time to send the length along
 * with its step.
 */
#include "game/online/analytics/ResultAnalytics.h"

#include <algorithm>
#include <cstdint>

#include "game/core/util/time/ITimeProvider.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/dotnet/TimeSpan.h"

namespace Pellan::PellanKeltaIntegration {

void ResultAnalytics::WinScreenStartedEvent() {
    // Each opening overwrites the earlier start, so a repeated screen is timed afresh.
    _startedAt = _time ? std::optional<kit::DateTime>(_time->UtcNow()) : std::nullopt;
    PKAnalytics::TrackFunnel(TutorialFunnel, WinStartStep, WinStartPosition, {});
}

void ResultAnalytics::WinScreenClosedEvent() {
    int32_t seconds = 0;
    // Both are checked because a close may come without an opening; seconds then stays 0.
    if (_time && _startedAt) {
        // A clock set back while the screen was open counts nothing.
        seconds = static_cast<int32_t>(std::max(0.0, (_time->UtcNow() - *_startedAt).TotalSeconds()));
    }
    AnalyticsDictionary context;
    AnalyticsDictionaries::Set(context, WinLengthKey, seconds);
    PKAnalytics::TrackFunnel(TutorialFunnel, WinEndStep, WinEndPosition, context);
}

} // namespace Pellan::PellanKeltaIntegration
