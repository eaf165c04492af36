/*
 * Creates streams and delayed actions that the main loop's StreamScheduler drives. Making a stream
 * looks nothing up: the stored lambda runs at subscription, finds the loop current at that moment
 * and hands the observer to its scheduler. With no loop, SchedulerOrLog returns null and the
 * caller gets an empty Disposable.
 */
#include "kit/reactive/Observables.h"

#include <string>

#include "kit/core/Log.h"

namespace kit {

namespace {

StreamScheduler* SchedulerOrLog(const char* what) {
    MainLoop* loop = MainLoop::Current();
    if (!loop) {
        Log::Error(std::string(what) + " was subscribed with no main loop running; it never fires");
        return nullptr;
    }
    return &loop->Service<StreamScheduler>();
}

// A negative period means a single firing followed by completion; zero or more repeats.
Observable<int64_t> MakeTimer(double dueSeconds, double periodSeconds, StreamTime time) {
    return Observable<int64_t>([=](Observer<int64_t> observer) -> Disposable {
        StreamScheduler* scheduler = SchedulerOrLog("A stream timer");
        return scheduler ? scheduler->Timer(dueSeconds, periodSeconds, time, std::move(observer)) : Disposable();
    });
}

} // namespace

namespace Observables {

Observable<int64_t> Timer(double dueSeconds, StreamTime time) { return MakeTimer(dueSeconds, -1.0, time); }

// Clamped because a negative period would turn the repeating timer into a one-shot. Timer(1.0,
// -0.5) fires after one second and then on every frame.
Observable<int64_t> Timer(double dueSeconds, double periodSeconds, StreamTime time) {
    return MakeTimer(dueSeconds, periodSeconds < 0.0 ? 0.0 : periodSeconds, time);
}

Observable<int64_t> Interval(double periodSeconds, StreamTime time) {
    const double period = periodSeconds < 0.0 ? 0.0 : periodSeconds;
    return MakeTimer(period, period, time);
}

Observable<int64_t> EveryFrame(Phase phase) {
    return Observable<int64_t>([phase](Observer<int64_t> observer) -> Disposable {
        StreamScheduler* scheduler = SchedulerOrLog("A per-frame stream");
        return scheduler ? scheduler->EveryFrame(phase, std::move(observer)) : Disposable();
    });
}

Observable<int64_t> EveryUpdate() { return EveryFrame(Phase::Update); }
Observable<int64_t> EveryLateUpdate() { return EveryFrame(Phase::LateUpdate); }
Observable<int64_t> EveryFixedUpdate() { return EveryFrame(Phase::FixedUpdate); }
Observable<int64_t> EveryEndOfFrame() { return EveryFrame(Phase::EndOfFrame); }

} // namespace Observables

namespace detail {

// The target is an absolute frame number: 2 frames posted during frame 5 means frame 7. Without a
// loop the action is dropped, not run at once.
Disposable PostAfterFrames(int frames, std::function<void()> action) {
    StreamScheduler* scheduler = SchedulerOrLog("A frame-delayed stream");
    if (!scheduler) {
        return {};
    }
    const int64_t now = MainLoop::Current()->GetTime().frameCount;
    return scheduler->AtFrame(now + frames, std::move(action));
}

} // namespace detail
} // namespace kit
