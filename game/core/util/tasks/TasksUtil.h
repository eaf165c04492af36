#pragma once

#include <functional>
#include <optional>

#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/CancellationTokenSource.h"

namespace Game::Core {

// Handling of the cancellation sources that services keep in a variable
// (empty until first used).
class TasksUtil {
public:
    // Cancels and disposes the source held, then stores a new one and returns
    // its token.
    static kit::CancellationToken RefreshToken(std::optional<kit::CancellationTokenSource>& source);
    // Cancels and disposes the source held; the variable keeps the disposed
    // source. A source that was already disposed logs the warning
    // "System.Threading.CancellationTokenSource: The cancellation token is
    // already disposed".
    static void CancelToken(std::optional<kit::CancellationTokenSource>& source);
    // Fire and forget: after `time` seconds of wall time, `onComplete` unless
    // the token was cancelled by then.
    static void Timer(float time, std::function<void()> onComplete, kit::CancellationToken token = {});
};

} // namespace Game::Core
