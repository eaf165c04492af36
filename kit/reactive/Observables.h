#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/reactive/Observable.h"
#include "kit/reactive/StreamScheduler.h"

namespace kit::Observables {

// Streams that come from the main loop (see StreamScheduler for exactly when
// they fire). They attach to the loop running when they are subscribed; with
// none running, the subscription logs an error and never fires.

// 0 once, dueSeconds after the subscription, then completion.
Observable<int64_t> Timer(double dueSeconds, StreamTime time = StreamTime::Scaled);
// 0 after dueSeconds, then 1, 2, ... every periodSeconds.
Observable<int64_t> Timer(double dueSeconds, double periodSeconds, StreamTime time = StreamTime::Scaled);
// 0, 1, 2, ... every periodSeconds, the first one period after the subscription.
Observable<int64_t> Interval(double periodSeconds, StreamTime time = StreamTime::Scaled);

// 0, 1, 2, ... once per pass of the phase, from the next frame on.
Observable<int64_t> EveryUpdate();
Observable<int64_t> EveryLateUpdate();
Observable<int64_t> EveryFixedUpdate();
Observable<int64_t> EveryEndOfFrame();
Observable<int64_t> EveryFrame(Phase phase);

// The values of all sources as they come; completes when all have completed,
// fails with the first error.
template <typename T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](Observer<T> down) -> Disposable {
        auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
        if (sources.empty()) {
            sink->Completed();
            return {};
        }
        auto active = std::make_shared<size_t>(sources.size());
        for (const auto& source : sources) {
            sink->upstream.Add(source.Subscribe(Observer<T>([sink](const T& value) { sink->Next(value); },
                                                            [sink](std::exception_ptr e) { sink->Error(e); },
                                                            [sink, active] {
                                                                if (--*active == 0) {
                                                                    sink->Completed();
                                                                }
                                                            })));
            if (sink->stopped) {
                break;
            }
        }
        return Disposable([sink] { sink->Cancel(); });
    });
}

template <typename T, typename... Rest>
    requires(std::same_as<Rest, Observable<T>> && ...)
Observable<T> Merge(const Observable<T>& first, const Rest&... rest) {
    return Merge(std::vector<Observable<T>>{first, rest...});
}

} // namespace kit::Observables
