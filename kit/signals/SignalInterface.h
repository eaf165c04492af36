#pragma once

#include <type_traits>
#include <vector>

#include "kit/di/TypeKey.h"

namespace kit {

// One interface a signal is also fired as, in the abstract form.
struct SignalInterface {
    const TypeKey* type = nullptr;
    const void* (*cast)(const void*) = nullptr; // signal pointer -> interface pointer
};

namespace detail {
template <class TSignal, class TInterface>
const void* SignalCast(const void* signal) {
    return static_cast<const TInterface*>(static_cast<const TSignal*>(signal));
}

template <class TSignal, class... TInterfaces>
std::vector<SignalInterface> MakeSignalInterfaces() {
    static_assert((std::is_base_of_v<TInterfaces, TSignal> && ...), "a signal implements the interfaces it lists");
    return {SignalInterface{&TypeKeyOf<TInterfaces>(), &SignalCast<TSignal, TInterfaces>}...};
}
} // namespace detail

} // namespace kit
