#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "kit/core/Disposable.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace kit {

namespace detail {
// One request waiting for its answer. The bus keeps it alive through the
// subscription; if the bus goes before an answer came, the wait ends as
// cancelled instead of hanging for ever.
template <class TResult>
struct AnswerWait {
    TaskCompletionSource<TResult> source;
    Disposable subscription;
    CancellationTokenRegistration registration;

    ~AnswerWait() { source.TrySetCanceled(); }
};
} // namespace detail

// Fires a request and completes with the first TResult fired after the call.
// It subscribes to TResult before it fires, so an answer fired synchronously by
// a handler of the request is not missed. `fireAbstract` fires the request
// through its declared interfaces as well. The token cancels the wait (the
// request is fired all the same). An undeclared TResult faults the task at once.
template <class TSignal, class TResult>
Task<TResult> FireAndSubscribe(SignalBus& bus, const TSignal& signal, bool fireAbstract,
                               CancellationToken token = CancellationToken::None()) {
    auto wait = std::make_shared<detail::AnswerWait<TResult>>();
    Task<TResult> answer = wait->source.Task();
    if (!bus.IsSignalDeclared<TResult>()) {
        wait->source.TrySetException(std::make_exception_ptr(std::logic_error(
            "Waiting for undeclared signal '" + std::string(TypeNameOf<TResult>()) + "'")));
    } else {
        // The handler holds the wait, so the wait lives as long as the
        // subscription; the token only looks at it.
        wait->subscription = bus.Subscribe<TResult>([wait](const TResult& result) {
            if (wait->source.TrySetResult(result)) {
                wait->registration.Dispose();
                wait->subscription.Dispose(); // the bus drops this handler once the fire is over
            }
        });
        if (token.CanBeCanceled()) {
            std::weak_ptr<detail::AnswerWait<TResult>> weak = wait;
            wait->registration = token.Register([weak, token] {
                if (auto self = weak.lock()) {
                    self->source.TrySetCanceled(token);
                    self->subscription.Dispose();
                }
            });
        }
    }
    if (fireAbstract) {
        bus.AbstractFire(signal);
    } else {
        bus.Fire(signal);
    }
    return answer;
}

} // namespace kit
