#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "kit/core/Disposable.h"
#include "kit/reactive/Observer.h"
#include "kit/reactive/Unit.h"

namespace kit {

template <typename T>
class Observable;

namespace detail {

// The state of one subscription through an operator: where values go, what
// it listens to, and whether it has ended. Once stopped it passes nothing on,
// and an upstream subscription that arrives after the stop (a source that
// completes inside Subscribe) is released at once by the disposed group.
template <typename T>
struct Sink {
    explicit Sink(Observer<T> observer) : down(std::move(observer)) {}

    void Next(const T& value) {
        if (!stopped) {
            down.OnNext(value);
        }
    }
    void Error(std::exception_ptr error) {
        if (!stopped) {
            Stop();
            down.OnError(error);
        }
    }
    void Completed() {
        if (!stopped) {
            Stop();
            down.OnCompleted();
        }
    }
    void Stop() {
        stopped = true;
        upstream.Dispose();
    }
    // The subscriber let go: nothing more reaches it.
    void Cancel() {
        cancelled = true;
        Stop();
    }

    Observer<T> down;
    CompositeDisposable upstream;
    bool stopped = false;
    bool cancelled = false;
};

template <typename T>
Observer<T> ForwardTo(const std::shared_ptr<Sink<T>>& sink) {
    return Observer<T>([sink](const T& value) { sink->Next(value); },
                       [sink](std::exception_ptr error) { sink->Error(error); }, [sink] { sink->Completed(); });
}

template <typename T, typename U>
Disposable Connect(const std::shared_ptr<Sink<T>>& sink, const Observable<U>& source, Observer<U> inner) {
    sink->upstream.Add(source.Subscribe(std::move(inner)));
    return Disposable([sink] { sink->Cancel(); });
}

// Runs `action` in the per-frame streams' update pass `frames` frames from
// now (see StreamScheduler::AtFrame); logs and never runs without a loop.
Disposable PostAfterFrames(int frames, std::function<void()> action);

inline std::exception_ptr NoElementsError() {
    return std::make_exception_ptr(std::runtime_error("The stream completed without a value"));
}

} // namespace detail

// The operators every stream offers: Observable itself, subjects and reactive
// properties. Derived provides Subscribe(Observer<T>) and AsObservable().
// Subscriptions end when the returned Disposable is disposed or destroyed, so
// keep it (AddTo an owner's CompositeDisposable) for as long as you listen.
template <typename Derived, typename T>
class ObservableOps {
public:
    // Subscribe(onNext), Subscribe(onNext, onError), Subscribe(onNext,
    // onCompleted), Subscribe(onNext, onError, onCompleted). onNext may take
    // the value or nothing.
    template <typename OnNext>
        requires(std::invocable<OnNext&, const T&> || std::invocable<OnNext&>)
    [[nodiscard]] Disposable Subscribe(OnNext onNext) const {
        return Self().Subscribe(Observer<T>(NextHandler(std::move(onNext))));
    }

    template <typename OnNext, typename Second>
        requires(std::invocable<OnNext&, const T&> || std::invocable<OnNext&>)
    [[nodiscard]] Disposable Subscribe(OnNext onNext, Second second) const {
        if constexpr (std::invocable<Second&, std::exception_ptr>) {
            return Self().Subscribe(Observer<T>(NextHandler(std::move(onNext)), std::move(second)));
        } else {
            static_assert(std::invocable<Second&>, "the second handler takes an exception_ptr or nothing");
            return Self().Subscribe(Observer<T>(NextHandler(std::move(onNext)), nullptr, std::move(second)));
        }
    }

    template <typename OnNext, typename OnError, typename OnCompleted>
        requires(std::invocable<OnNext&, const T&> || std::invocable<OnNext&>)
    [[nodiscard]] Disposable Subscribe(OnNext onNext, OnError onError, OnCompleted onCompleted) const {
        return Self().Subscribe(Observer<T>(NextHandler(std::move(onNext)), std::move(onError), std::move(onCompleted)));
    }

    // Passes on the values for which predicate(value) is true.
    template <typename Predicate>
    Observable<T> Where(Predicate predicate) const {
        return Observable<T>([source = Source(), predicate](Observer<T> down) {
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            return detail::Connect(sink, source,
                                   Observer<T>(
                                       [sink, predicate](const T& value) {
                                           if (predicate(value)) {
                                               sink->Next(value);
                                           }
                                       },
                                       [sink](std::exception_ptr e) { sink->Error(e); }, [sink] { sink->Completed(); }));
        });
    }

    // Passes on selector(value).
    template <typename Selector, typename U = std::decay_t<std::invoke_result_t<Selector&, const T&>>>
    Observable<U> Select(Selector selector) const {
        return Observable<U>([source = Source(), selector](Observer<U> down) {
            auto sink = std::make_shared<detail::Sink<U>>(std::move(down));
            return detail::Connect(sink, source,
                                   Observer<T>([sink, selector](const T& value) { sink->Next(selector(value)); },
                                               [sink](std::exception_ptr e) { sink->Error(e); },
                                               [sink] { sink->Completed(); }));
        });
    }

    // The first value, then completion. A source that completes without a
    // value ends with an error.
    Observable<T> First() const {
        return Observable<T>([source = Source()](Observer<T> down) {
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            return detail::Connect(sink, source,
                                   Observer<T>(
                                       [sink](const T& value) {
                                           if (sink->stopped) {
                                               return;
                                           }
                                           // Stop before passing the value on, so a value the
                                           // source sends while the handler runs is not a second
                                           // "first".
                                           sink->Stop();
                                           sink->down.OnNext(value);
                                           if (!sink->cancelled) {
                                               sink->down.OnCompleted();
                                           }
                                       },
                                       [sink](std::exception_ptr e) { sink->Error(e); },
                                       [sink] { sink->Error(detail::NoElementsError()); }));
        });
    }

    // The first value for which predicate(value) is true.
    template <typename Predicate>
    Observable<T> First(Predicate predicate) const {
        return Where(std::move(predicate)).First();
    }

    // At most `count` values, then completion (at once for count <= 0).
    Observable<T> Take(int count) const {
        return Observable<T>([source = Source(), count](Observer<T> down) -> Disposable {
            if (count <= 0) {
                down.OnCompleted();
                return {};
            }
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            auto remaining = std::make_shared<int>(count);
            return detail::Connect(sink, source,
                                   Observer<T>(
                                       [sink, remaining](const T& value) {
                                           if (sink->stopped || *remaining <= 0) {
                                               return;
                                           }
                                           const bool last = --*remaining == 0;
                                           sink->Next(value);
                                           if (last) {
                                               sink->Completed();
                                           }
                                       },
                                       [sink](std::exception_ptr e) { sink->Error(e); }, [sink] { sink->Completed(); }));
        });
    }

    // Drops the first `count` values.
    Observable<T> Skip(int count) const {
        return Observable<T>([source = Source(), count](Observer<T> down) {
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            auto skipped = std::make_shared<int>(0);
            return detail::Connect(sink, source,
                                   Observer<T>(
                                       [sink, skipped, count](const T& value) {
                                           if (*skipped < count) {
                                               ++*skipped;
                                               return;
                                           }
                                           sink->Next(value);
                                       },
                                       [sink](std::exception_ptr e) { sink->Error(e); }, [sink] { sink->Completed(); }));
        });
    }

    // Drops a value equal to the one passed on just before it.
    Observable<T> DistinctUntilChanged() const {
        return Observable<T>([source = Source()](Observer<T> down) {
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            auto last = std::make_shared<std::optional<T>>();
            return detail::Connect(sink, source,
                                   Observer<T>(
                                       [sink, last](const T& value) {
                                           if (*last && **last == value) {
                                               return;
                                           }
                                           *last = value;
                                           sink->Next(value);
                                       },
                                       [sink](std::exception_ptr e) { sink->Error(e); }, [sink] { sink->Completed(); }));
        });
    }

    // Passes values on until `other` delivers its first value, then completes.
    // `other` completing without a value changes nothing.
    template <typename U>
    Observable<T> TakeUntil(const Observable<U>& other) const {
        return Observable<T>([source = Source(), other](Observer<T> down) {
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            sink->upstream.Add(
                other.Subscribe(Observer<U>([sink](const U&) { sink->Completed(); },
                                            [sink](std::exception_ptr e) { sink->Error(e); })));
            return detail::Connect(sink, source, detail::ForwardTo(sink));
        });
    }

    // (A template only so that Observable<Unit> can be declared while this
    // base is being instantiated for it.)
    // Passes every value and the completion on `frames` frames later, in the
    // update pass of the per-frame streams (errors pass at once). Disposing
    // the subscription drops what is still waiting. frames <= 0 changes
    // nothing.
    Observable<T> DelayFrame(int frames) const {
        if (frames <= 0) {
            return Source();
        }
        return Observable<T>([source = Source(), frames](Observer<T> down) {
            auto sink = std::make_shared<detail::Sink<T>>(std::move(down));
            auto later = [sink, frames](std::function<void()> deliver) {
                sink->upstream.Add(detail::PostAfterFrames(frames, std::move(deliver)));
            };
            return detail::Connect(
                sink, source,
                Observer<T>([sink, later](const T& value) { later([sink, value] { sink->Next(value); }); },
                            [sink](std::exception_ptr e) { sink->Error(e); },
                            [sink, later] { later([sink] { sink->Completed(); }); }));
        });
    }

    template <typename U = Unit>
    Observable<U> AsUnitObservable() const {
        return Select([](const T&) { return U{}; });
    }

protected:
    ObservableOps() = default;
    ~ObservableOps() = default;

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Observable<T> Source() const { return Self().AsObservable(); }

    template <typename OnNext>
    static typename Observer<T>::NextHandler NextHandler(OnNext onNext) {
        if constexpr (std::invocable<OnNext&, const T&>) {
            return typename Observer<T>::NextHandler(std::move(onNext));
        } else {
            return [handler = std::move(onNext)](const T&) mutable { handler(); };
        }
    }
};

// A stream: something that can be subscribed to. It is a cheap, copyable
// description; each Subscribe starts its own subscription through the chain of
// operators down to the source (a subject, a property, a timer). A
// default-constructed Observable never delivers anything.
template <typename T>
class Observable : public ObservableOps<Observable<T>, T> {
public:
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    using ObservableOps<Observable<T>, T>::Subscribe;

    [[nodiscard]] Disposable Subscribe(Observer<T> observer) const {
        return _subscribe && *_subscribe ? (*_subscribe)(std::move(observer)) : Disposable();
    }

    Observable AsObservable() const { return *this; }

private:
    std::shared_ptr<const SubscribeFunction> _subscribe;
};

} // namespace kit
