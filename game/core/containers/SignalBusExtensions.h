#pragma once

#include <utility>

#include "kit/signals/FireAndSubscribe.h"

namespace Game::Core {

class SignalBusExtensions {
public:
    // Fires `signal` and completes with the first TResult fired after the
    // call. It listens before it fires, so an answer that a handler of the
    // request fires at once, inside the fire, is not missed. `fireAbstract`
    // fires the request through its declared interfaces as well.
    template <class TSignal, class TResult>
    static kit::Task<TResult>
    FireAndSubscribe(kit::SignalBus& bus, const TSignal& signal, bool fireAbstract,
                     kit::CancellationToken cancellationToken = kit::CancellationToken::None()) {
        return kit::FireAndSubscribe<TSignal, TResult>(bus, signal, fireAbstract, std::move(cancellationToken));
    }
};

} // namespace Game::Core
