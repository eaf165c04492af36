#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/core/Disposable.h"
#include "kit/core/InlineFunction.h"
#include "kit/di/TypeKey.h"
#include "kit/di/DiFwd.h"
#include "kit/reactive/Observable.h"
#include "kit/signals/SignalInterface.h"
#include "kit/signals/SignalsFwd.h"

namespace kit {

// A synchronous bus of typed signals, one per container.
//
// A signal must be declared before it is fired or subscribed to, in this bus
// or an ancestor's; the nearest declaration is the signal's channel, so a
// signal declared in the project container and fired from a scene container
// reaches the project's subscribers and the scene's alike. A child that
// declares the same type again has a channel of its own.
//
// Delivery: every subscriber, synchronously, in subscription order; a handler
// may fire other signals (or the same one). During a fire, a handler removed
// is not called later in it, and a handler added is first called by the next
// fire that starts (a nested fire included). Firing an undeclared signal logs
// an error; a declared signal without subscribers does nothing.
class SignalBus {
public:
    SignalBus();
    explicit SignalBus(SignalBus* parent);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Finds the parent container's bus and takes this container's declarations.
    void Inject(DiContainer& container);
    SignalBus* Parent() const { return _parent; }
    // Empty once the bus is gone: for objects that may outlive the container
    // that injected them (pooled scene objects destroyed with their scene).
    std::weak_ptr<SignalBus*> Lifetime() const { return _self; }

    // Declaring twice is tolerated; a second declaration only adds interfaces.
    template <class T>
    void DeclareSignal() {
        Declare(TypeKeyOf<T>(), {});
    }
    // Declares T and each listed interface; AbstractFire reaches all of them.
    template <class T, class... TInterfaces>
    void DeclareSignalWithInterfaces() {
        Declare(TypeKeyOf<T>(), detail::MakeSignalInterfaces<T, TInterfaces...>());
    }
    template <class T>
    bool IsSignalDeclared() const {
        return FindChannel(TypeKeyOf<T>()) != nullptr;
    }
    void Declare(const TypeKey& type, const std::vector<SignalInterface>& interfaces);

    // To subscribers of T only.
    template <class T>
    void Fire(const T& signal) {
        FireRaw(TypeKeyOf<T>(), &signal, false, true);
    }
    template <class T>
    void Fire() {
        const T signal{};
        Fire(signal);
    }
    // Fire for signals that may not be declared here; returns whether it was.
    template <class T>
    bool TryFire(const T& signal) {
        return FireRaw(TypeKeyOf<T>(), &signal, false, false);
    }
    // To subscribers of T, then to those of each interface T was declared with.
    template <class T>
    void AbstractFire(const T& signal) {
        FireRaw(TypeKeyOf<T>(), &signal, true, true);
    }

    // `handler` takes `const T&` or nothing. The token unsubscribes when it
    // goes; keep it (a CompositeDisposable of the service does).
    template <class T, class F>
    [[nodiscard]] Disposable Subscribe(F&& handler) {
        using Fn = std::decay_t<F>;
        if constexpr (std::is_invocable_v<Fn&, const T&>) {
            return SubscribeRaw(TypeKeyOf<T>(),
                                [fn = Fn(std::forward<F>(handler))](const void* signal) mutable {
                                    fn(*static_cast<const T*>(signal));
                                },
                                {});
        } else {
            static_assert(std::is_invocable_v<Fn&>, "a handler takes `const T&` or nothing");
            return SubscribeRaw(
                TypeKeyOf<T>(), [fn = Fn(std::forward<F>(handler))](const void*) mutable { fn(); }, {});
        }
    }
    // A member function; Unsubscribe with the same owner and method removes it.
    template <class T, class Owner>
    [[nodiscard]] Disposable Subscribe(Owner* owner, void (Owner::*method)(const T&)) {
        return SubscribeRaw(
            TypeKeyOf<T>(),
            [owner, method](const void* signal) { (owner->*method)(*static_cast<const T*>(signal)); },
            KeyOf(owner, method));
    }
    template <class T, class Owner>
    [[nodiscard]] Disposable Subscribe(Owner* owner, void (Owner::*method)()) {
        return SubscribeRaw(
            TypeKeyOf<T>(), [owner, method](const void*) { (owner->*method)(); }, KeyOf(owner, method));
    }
    // Removing something never subscribed is fine.
    template <class T, class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)(const T&)) {
        UnsubscribeRaw(TypeKeyOf<T>(), KeyOf(owner, method));
    }
    template <class T, class Owner>
    void Unsubscribe(Owner* owner, void (Owner::*method)()) {
        UnsubscribeRaw(TypeKeyOf<T>(), KeyOf(owner, method));
    }

    // The signals of T as a stream; each subscription to it is a subscription
    // to the bus. Subscribing after the bus is gone gives nothing.
    template <class T>
    Observable<T> GetStream() {
        std::weak_ptr<SignalBus*> self = _self;
        return Observable<T>([self](Observer<T> observer) -> Disposable {
            auto bus = self.lock();
            if (!bus) {
                return Disposable();
            }
            return (*bus)->template Subscribe<T>(
                [observer = std::move(observer)](const T& signal) { observer.OnNext(signal); });
        });
    }

private:
    struct Channel;
    // Kept in the subscriber: a member function's owner and method fit, as do
    // most lambdas' captures, so subscribing does not allocate for them.
    using Handler = InlineFunction<void(const void*), 32>;
    // Identifies a member-function subscription, so Unsubscribe can find it.
    struct HandlerKey {
        const void* owner = nullptr;
        std::array<unsigned char, 16> method{};
        bool valid = false;
        bool operator==(const HandlerKey& other) const {
            return valid && other.valid && owner == other.owner && method == other.method;
        }
    };
    template <class Owner, class M>
    static HandlerKey KeyOf(Owner* owner, M method) {
        static_assert(sizeof(M) <= sizeof(HandlerKey::method), "member pointer too large for a handler key");
        HandlerKey key;
        key.owner = owner;
        key.valid = true;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }

    std::shared_ptr<Channel> FindChannel(const TypeKey& type) const;
    bool FireRaw(const TypeKey& type, const void* signal, bool abstract, bool required);
    Disposable SubscribeRaw(const TypeKey& type, Handler handler, HandlerKey key);
    void UnsubscribeRaw(const TypeKey& type, const HandlerKey& key);

    std::shared_ptr<SignalBus*> _self = std::make_shared<SignalBus*>(this);
    SignalBus* _parent = nullptr;
    std::vector<SignalBus*> _children;
    SignalDeclarations* _declarations = nullptr;
    std::unordered_map<const TypeKey*, std::shared_ptr<Channel>> _channels;
};

} // namespace kit
