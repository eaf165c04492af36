#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "kit/core/Disposable.h"
#include "kit/reactive/Observable.h"
#include "kit/reactive/ObserverList.h"
#include "kit/reactive/Unit.h"

namespace kit {

namespace detail {

template <typename T>
struct SubjectState {
    ObserverList<T> observers;
    std::exception_ptr error;
    bool completed = false;
    bool disposed = false;

    bool Stopped() const { return disposed || completed || error; }
};

template <typename T>
Disposable SubscribeToSubject(const std::shared_ptr<SubjectState<T>>& state, Observer<T> observer) {
    if (state->disposed) {
        return {};
    }
    if (state->error) {
        observer.OnError(state->error);
        return {};
    }
    if (state->completed) {
        observer.OnCompleted();
        return {};
    }
    const auto id = state->observers.Add(std::move(observer));
    return Disposable([weak = std::weak_ptr<SubjectState<T>>(state), id] {
        if (auto s = weak.lock()) {
            s->observers.Remove(id);
        }
    });
}

} // namespace detail

// A source that its owner pushes values into. Delivery is synchronous, in
// subscription order, with the rules of ObserverList for observers that come
// and go during a delivery. An observer that throws ends the delivery of that
// value (the observers after it miss it) and the exception reaches the caller
// of OnNext; the subject stays usable.
//
// After OnCompleted / OnError, later subscribers are told at once. Dispose (and
// destruction) drops every observer silently: they are not told that it ended,
// and the subject ignores everything afterwards.
template <typename T>
class Subject : public ObservableOps<Subject<T>, T> {
public:
    Subject() : _state(std::make_shared<detail::SubjectState<T>>()) {}
    ~Subject() { Dispose(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        // Held so an observer that destroys the subject does not pull the
        // list out from under the delivery.
        auto state = _state;
        if (state->Stopped()) {
            return;
        }
        state->observers.ForEach([&value](const Observer<T>& observer) { observer.OnNext(value); });
    }

    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }

    void OnError(std::exception_ptr error) {
        auto state = _state;
        if (state->Stopped()) {
            return;
        }
        state->error = error;
        Finish(state, [&error](const Observer<T>& observer) { observer.OnError(error); });
    }

    void OnCompleted() {
        auto state = _state;
        if (state->Stopped()) {
            return;
        }
        state->completed = true;
        Finish(state, [](const Observer<T>& observer) { observer.OnCompleted(); });
    }

    void Dispose() {
        _state->disposed = true;
        _state->observers.Clear();
    }

    bool IsDisposed() const { return _state->disposed; }
    bool HasObservers() const { return !_state->observers.Empty(); }

    using ObservableOps<Subject<T>, T>::Subscribe;

    [[nodiscard]] Disposable Subscribe(Observer<T> observer) const {
        return detail::SubscribeToSubject(_state, std::move(observer));
    }

    Observable<T> AsObservable() const {
        return Observable<T>(
            [state = _state](Observer<T> observer) { return detail::SubscribeToSubject(state, std::move(observer)); });
    }

private:
    template <typename F>
    static void Finish(const std::shared_ptr<detail::SubjectState<T>>& state, F&& tell) {
        struct ClearAfter {
            detail::SubjectState<T>& s;
            ~ClearAfter() { s.observers.Clear(); }
        } clear{*state};
        state->observers.ForEach(tell);
    }

    std::shared_ptr<detail::SubjectState<T>> _state;
};

} // namespace kit
