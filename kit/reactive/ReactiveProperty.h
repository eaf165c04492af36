#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "kit/core/Disposable.h"
#include "kit/reactive/IReactiveValue.h"
#include "kit/reactive/Observable.h"
#include "kit/reactive/ObserverList.h"

namespace kit {

// The read-only face of a reactive value: what the owner hands out so that
// others can read and watch it but not set it.
template <typename T>
class IReadOnlyReactiveProperty : public ObservableOps<IReadOnlyReactiveProperty<T>, T> {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;

    using ObservableOps<IReadOnlyReactiveProperty<T>, T>::Subscribe;
    // Delivers the current value at once, then every change.
    [[nodiscard]] virtual Disposable Subscribe(Observer<T> observer) const = 0;
    virtual Observable<T> AsObservable() const = 0;

protected:
    IReadOnlyReactiveProperty() = default;
    IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = default;
    IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = default;
};

namespace detail {

template <typename T>
struct PropertyState {
    explicit PropertyState(T initial) : value(std::move(initial)) {}

    T value;
    ObserverList<T> observers;
    uint64_t version = 0;
    bool disposed = false;
};

} // namespace detail

// A value that tells its subscribers when it changes.
//   - Subscribe delivers the current value at once (the subscriber is already
//     registered then, so a change made from inside that first call reaches it).
//   - SetValue notifies only when the new value differs (operator==; types
//     without one always notify); SetValueAndForceNotify always notifies.
//   - A change made while a notification runs notifies everyone at once with
//     the newer value, and the older value is not delivered any further: no
//     subscriber ever ends on a stale value.
//   - Dispose (and destruction) completes the subscribers; afterwards the value
//     still changes but nobody is told, and new subscribers only complete.
// The identity of a property is its address: it is neither copied nor moved,
// so subscriptions always follow the object that saved data fills in place.
template <typename T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T>, public IReactiveValue {
public:
    using value_type = T;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _state(std::make_shared<State>(std::move(initial))) {}
    ~ReactiveProperty() override { Dispose(); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _state->value; }

    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (_state->value == value) {
                return;
            }
        }
        _state->value = std::move(value);
        Notify(_state);
    }

    void SetValueAndForceNotify(T value) {
        _state->value = std::move(value);
        Notify(_state);
    }

    void Dispose() {
        auto state = _state;
        if (state->disposed) {
            return;
        }
        state->disposed = true;
        ++state->version;
        struct ClearAfter {
            State& s;
            ~ClearAfter() { s.observers.Clear(); }
        } clear{*state};
        state->observers.ForEach([](const Observer<T>& observer) { observer.OnCompleted(); });
    }

    bool IsDisposed() const { return _state->disposed; }
    bool HasObservers() const { return !_state->observers.Empty(); }

    using IReadOnlyReactiveProperty<T>::Subscribe;

    [[nodiscard]] Disposable Subscribe(Observer<T> observer) const override { return SubscribeTo(_state, std::move(observer)); }

    Observable<T> AsObservable() const override {
        return Observable<T>([state = _state](Observer<T> observer) { return SubscribeTo(state, std::move(observer)); });
    }

    // IReactiveValue
    std::type_index ValueType() const override { return std::type_index(typeid(T)); }
    const void* ValuePointer() const override { return &_state->value; }
    void SetValueFrom(const void* value) override { SetValue(*static_cast<const T*>(value)); }

protected:
    bool SetValueIfOfType(const void* typeTag, const void* value) override {
        if (typeTag != &detail::ReactiveValueTag<T>) {
            return false;
        }
        SetValue(*static_cast<const T*>(value));
        return true;
    }

private:
    using State = detail::PropertyState<T>;

    // By value: a subscriber may destroy the property while it is notified.
    static void Notify(std::shared_ptr<State> state) {
        if (state->disposed) {
            return;
        }
        // A copy, so a subscriber that sets the property does not change the
        // value under the feet of the ones still to be called.
        const T value = state->value;
        const uint64_t version = ++state->version;
        state->observers.ForEach([&](const Observer<T>& observer) {
            if (state->version == version) {
                observer.OnNext(value);
            }
        });
    }

    static Disposable SubscribeTo(std::shared_ptr<State> state, Observer<T> observer) {
        if (state->disposed) {
            observer.OnCompleted();
            return {};
        }
        const auto id = state->observers.Add(std::move(observer));
        Disposable subscription([weak = std::weak_ptr<State>(state), id] {
            if (auto s = weak.lock()) {
                s->observers.Remove(id);
            }
        });
        const T current = state->value;
        state->observers.Visit(id, [&current](const Observer<T>& o) { o.OnNext(current); });
        return subscription;
    }

    std::shared_ptr<State> _state;
};

// The concrete kinds that saved data and configuration declare; the JSON layer
// creates them with their parameterless constructors and reaches their value
// through IReactiveValue.
class IntReactiveProperty : public ReactiveProperty<int32_t> {
public:
    using ReactiveProperty<int32_t>::ReactiveProperty;
};

class LongReactiveProperty : public ReactiveProperty<int64_t> {
public:
    using ReactiveProperty<int64_t>::ReactiveProperty;
};

class UIntReactiveProperty : public ReactiveProperty<uint32_t> {
public:
    using ReactiveProperty<uint32_t>::ReactiveProperty;
};

class FloatReactiveProperty : public ReactiveProperty<float> {
public:
    using ReactiveProperty<float>::ReactiveProperty;
};

class BoolReactiveProperty : public ReactiveProperty<bool> {
public:
    using ReactiveProperty<bool>::ReactiveProperty;
};

// True for ReactiveProperty<V> and every class derived from one; the JSON
// layer and the type registry use it to treat such members as bare values.
template <typename C>
concept ReactivePropertyClass =
    requires { typename C::value_type; } && std::derived_from<C, ReactiveProperty<typename C::value_type>>;

// The value type of a reactive property class (int64_t for LongReactiveProperty).
template <ReactivePropertyClass C>
using ReactiveValueOf = typename C::value_type;

} // namespace kit
