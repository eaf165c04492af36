#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "kit/core/MainLoop.h"

namespace backends {

// Calls run on the main loop a number of frames after they were posted, the
// way a platform service answers: never inside the call that asked, always in
// the update phase of a later frame. Calls due on the same frame run in the
// order they were posted; a call posted while others run waits for its frame.
class DelayedCalls {
public:
    static constexpr int Order = -90; // after the web requests, before components

    explicit DelayedCalls(kit::MainLoop& loop);
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    // `frames` below 1 counts as 1.
    void Post(int frames, std::function<void()> call);
    size_t Pending() const { return _calls.size(); }
    void Clear() { _calls.clear(); }

private:
    struct Call {
        int64_t dueFrame;
        uint64_t sequence;
        std::function<void()> call;
    };
    void Run();

    kit::MainLoop& _loop;
    std::vector<Call> _calls;
    uint64_t _nextSequence = 0;
    kit::PhaseHook _hook;
};

} // namespace backends
