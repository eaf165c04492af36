#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "kit/core/Disposable.h"
#include "kit/reactive/Observable.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskCompletionSource.h"

namespace kit {

namespace detail {

template <typename T>
Task<T> WaitForNextOf(Observable<T> source, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<T> done;
    auto onValue = [done](const T& value) mutable { done.TrySetResult(value); };
    auto onError = [done](std::exception_ptr error) mutable { done.TrySetException(error); };
    Observable<T> first = source.First();
    Disposable subscription = first.Subscribe(Observer<T>(onValue, onError));
    auto onCanceled = [done, token]() mutable { done.TrySetCanceled(token); };
    CancellationTokenRegistration registration = token.Register(onCanceled);
    Task<T> pending = done.Task();
    T value = co_await pending;
    co_return value;
}

template <typename T>
Task<T> WaitForLastOf(Observable<T> source, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<T> done;
    auto last = std::make_shared<std::optional<T>>();
    auto onValue = [last](const T& value) { *last = value; };
    auto onError = [done](std::exception_ptr error) mutable { done.TrySetException(error); };
    auto onCompleted = [done, last]() mutable {
        if (*last) {
            done.TrySetResult(**last);
        } else {
            done.TrySetException(NoElementsError());
        }
    };
    Disposable subscription = source.Subscribe(Observer<T>(onValue, onError, onCompleted));
    auto onCanceled = [done, token]() mutable { done.TrySetCanceled(token); };
    CancellationTokenRegistration registration = token.Register(onCanceled);
    Task<T> pending = done.Task();
    T value = co_await pending;
    co_return value;
}

} // namespace detail

// The next value of a stream (a reactive property's current value, since it
// replays it: use .Skip(1) for the next change), as a task. The subscription
// lives in the task: it ends when the value arrives, when the token is
// cancelled (the task then ends Canceled) or when the task is dropped. A
// stream that completes first fails the task with "The stream completed
// without a value"; a stream error fails it with that error. A stream that
// goes away silently (a disposed subject) leaves the task waiting for the
// token.
template <typename Source>
auto WaitForNext(const Source& stream, CancellationToken token = {}) {
    return detail::WaitForNextOf(stream.AsObservable(), std::move(token));
}

// The last value of a stream, once it completes; otherwise as WaitForNext.
template <typename Source>
auto WaitForLast(const Source& stream, CancellationToken token = {}) {
    return detail::WaitForLastOf(stream.AsObservable(), std::move(token));
}

} // namespace kit
