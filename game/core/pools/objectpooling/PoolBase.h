#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Event.h"
#include "kit/core/Disposable.h"

namespace Lumarth::ObjectPooling {

// Base of the studio's event pools: five events that a pool raises as its
// instances come and go. Subscribing hands back a handle; dropping it
// unsubscribes. Raising with no subscribers does nothing.
template <class T> class PoolBase {
public:
    PoolBase() = default;
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase() = default;

    engine::Event<PoolBase, T&> OnInstanceCreated;
    engine::Event<PoolBase, T&> OnInstancePopped;
    engine::Event<PoolBase, T&> OnInstancePushed;
    engine::Event<PoolBase, T&> OnInstanceDisposed;
    engine::Event<PoolBase> OnPoolDisposed;

    void RaiseOnInstanceCreated(T& instance) { OnInstanceCreated.Raise(instance); }
    void RaiseOnInstancePopped(T& instance) { OnInstancePopped.Raise(instance); }
    void RaiseOnInstancePushed(T& instance) { OnInstancePushed.Raise(instance); }
    void RaiseOnInstanceDisposed(T& instance) { OnInstanceDisposed.Raise(instance); }
    void RaiseOnPoolDisposed() { OnPoolDisposed.Raise(); }

    virtual void DisposePool() = 0;
};

} // namespace Lumarth::ObjectPooling
