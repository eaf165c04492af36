/*
 * Runs a real-time delay beside the caller and cancels the source when it ends, unless the delay
 * was stopped or the source disposed first.
 */
#include "game/online/server/TimeoutSource.h"

#include "kit/tasks/Waits.h"

namespace Game::Online {

namespace {

kit::Task<> CancelAfter(double seconds, kit::CancellationTokenSource source, kit::CancellationToken stop) {
    const bool stopped =
        co_await kit::Delay(seconds, kit::DelayType::Realtime, kit::Phase::Update, stop).SuppressCancellationThrow();
    if (!stopped && !source.IsDisposed()) {
        source.Cancel();
    }
}

} // namespace

// _countdown is declared last, so both sources exist when the coroutine starts.
TimeoutSource::TimeoutSource(double seconds) : _countdown(CancelAfter(seconds, _source, _stop.Token())) {}

TimeoutSource::~TimeoutSource() {
    _stop.Cancel();
    _countdown.Kill();
    _source.Dispose();
    _stop.Dispose();
}

} // namespace Game::Online
