#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/reactive/Observer.h"

namespace kit {

// Which clock a stream timer counts: the frame's scaled delta (stops at
// timeScale 0) or its unscaled delta.
enum class StreamTime { Scaled, Unscaled };

// Runs the main loop's per-frame streams and stream timers, at
// PhaseOrder::Streams of each phase.
//   - A per-frame subscriber is first called in the frame after the one it was
//     subscribed in (for fixed update: in a later fixed step), never in the
//     pass that is running when it subscribes; it receives 0, 1, 2, ...
//   - A timer starts counting with the frame after the one it was subscribed
//     in and fires in the update pass in which its time has run out; a
//     periodic timer keeps the remainder, fires at most once a frame and drops
//     whole periods that one long frame skipped over.
//   - Subscribers run in subscription order. One whose handler throws is
//     logged and dropped; the others still run.
// When the loop goes, the subscribers are dropped silently.
class StreamScheduler : public LoopService {
public:
    explicit StreamScheduler(MainLoop& loop);
    ~StreamScheduler() override;
    StreamScheduler(const StreamScheduler&) = delete;
    StreamScheduler& operator=(const StreamScheduler&) = delete;

    [[nodiscard]] Disposable EveryFrame(Phase phase, Observer<int64_t> observer);
    // Fires value 0 after dueSeconds, then, when periodSeconds >= 0, 1, 2, ...
    // every periodSeconds (0: every frame); otherwise completes after the first.
    [[nodiscard]] Disposable Timer(double dueSeconds, double periodSeconds, StreamTime time,
                                   Observer<int64_t> observer);

    // Runs `action` once, in the update pass of frame `frame` (or of the next
    // frame after this one, when `frame` is not later than the current one).
    [[nodiscard]] Disposable AtFrame(int64_t frame, std::function<void()> action);

    // Live subscribers of all phases.
    size_t Count() const;

private:
    struct Entry;
    struct Lists;

    Disposable Add(Phase phase, std::unique_ptr<Entry> entry);
    void RunPass(Phase phase);

    MainLoop& _loop;
    std::shared_ptr<Lists> _lists;
    PhaseHook _hooks[4];
};

} // namespace kit
