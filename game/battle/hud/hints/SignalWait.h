#pragma once

#include <functional>
#include <utility>

#include "kit/core/Disposable.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace Game {

// The hints' waits for a signal: only the first matching signal fired after
// the wait began counts, and the subscription lives exactly as long as the
// wait.
class SignalWait {
public:
    // Ends at the first T that `matches`; true when the token ended it first
    // (at once when it already had). An undeclared signal is never heard.
    template <class T>
    static kit::Task<bool> First(kit::SignalBus& bus, std::function<bool(const T&)> matches,
                                 kit::CancellationToken token) {
        if (token.IsCancellationRequested()) {
            co_return true;
        }
        kit::TaskCompletionSource<void> heard;
        auto onSignal = [heard, matches](const T& signal) mutable {
            if (!matches || matches(signal)) {
                heard.TrySetResult();
            }
        };
        kit::Disposable subscription;
        if (bus.IsSignalDeclared<T>()) {
            subscription = bus.Subscribe<T>(std::move(onSignal));
        }
        auto onCanceled = [heard]() mutable { heard.TrySetCanceled(); };
        kit::CancellationTokenRegistration registration = token.Register(onCanceled);
        kit::Task<> pending = heard.Task();
        bool canceled = false;
        try {
            co_await pending;
        } catch (const kit::OperationCanceledException&) {
            canceled = true;
        }
        co_return canceled;
    }
};

} // namespace Game
