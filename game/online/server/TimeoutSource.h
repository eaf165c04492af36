#pragma once

#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace Game::Online {

// A cancellation source that fires by itself after a number of seconds of the
// loop's real time (a server's time-out is wall time, whatever the game's time
// scale). Going out of scope stops the countdown and disposes the source.
class TimeoutSource {
public:
    explicit TimeoutSource(double seconds);
    ~TimeoutSource();
    TimeoutSource(const TimeoutSource&) = delete;
    TimeoutSource& operator=(const TimeoutSource&) = delete;

    kit::CancellationToken Token() const { return _source.Token(); }
    kit::CancellationTokenSource& Source() { return _source; }
    bool Fired() const { return _source.IsCancellationRequested(); }

private:
    kit::CancellationTokenSource _source;
    kit::CancellationTokenSource _stop;
    kit::Task<> _countdown;
};

} // namespace Game::Online
