/*
 * Renews and cancels the cancellation source that a caller keeps in an optional, and runs an
 * action after a delay in real time. A source is cancelled before it is disposed, so tokens
 * already handed out report the cancellation.
 */
#include "game/core/util/tasks/TasksUtil.h"

#include "kit/core/Log.h"
#include "kit/tasks/ObjectDisposedException.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {
namespace {

// The text form of a source, as the warning has always read.
constexpr const char* SourceText = "System.Threading.CancellationTokenSource";

// CancelToken leaves a disposed source in the variable, so a later call can meet it again; that
// ends in a warning and not in an exception.
void CancelAndDispose(kit::CancellationTokenSource& source) {
    try {
        source.Cancel();
        source.Dispose();
    } catch (const kit::ObjectDisposedException&) {
        kit::Log::Warning(std::string(SourceText) + ": The cancellation token is already disposed");
    }
}

kit::Task<> TimerTask(float time, std::function<void()> onComplete, kit::CancellationToken token) {
    try {
        co_await kit::Delay(time, kit::DelayType::Realtime, token).SuppressCancellationThrow();
    } catch (...) {
        // Any failure of the wait ends it quietly; the token decides below.
    }
    // A cancelled wait ends without a throw, just like a finished one, so the token has to be
    // asked which of them happened.
    if (!token.IsCancellationRequested() && onComplete) {
        onComplete();
    }
}

} // namespace

kit::CancellationToken TasksUtil::RefreshToken(std::optional<kit::CancellationTokenSource>& source) {
    if (source) {
        CancelAndDispose(*source);
    }
    source = kit::CancellationTokenSource();
    return source->Token();
}

void TasksUtil::CancelToken(std::optional<kit::CancellationTokenSource>& source) {
    if (source) {
        CancelAndDispose(*source);
    }
}

void TasksUtil::Timer(float time, std::function<void()> onComplete, kit::CancellationToken token) {
    TimerTask(time, std::move(onComplete), std::move(token)).SetName("TasksUtil.Timer").Forget();
}

} // namespace Game::Core
