#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace PoolingSystem::source::Bases {

// How a pool tells its objects apart. Pools hold references: a
// std::shared_ptr to a plain record, or an engine::Ref / pointer to a scene
// component. Records are keyed by their address; engine objects by their
// instance id, which the engine never reuses, so a destroyed component whose
// memory went to a new object can never be taken for that new object.
struct PoolIdentity {
    template <class T> static const auto* Target(const T& obj) {
        if constexpr (std::is_pointer_v<T>) {
            return obj;
        } else if constexpr (requires { obj.Get(); }) {
            return obj.Get();
        } else {
            return obj.get();
        }
    }

    // An empty reference, or one to an engine object that has been destroyed
    // (an engine::Ref reads null from then on).
    template <class T> static bool IsMissing(const T& obj) { return Target(obj) == nullptr; }

    // Only for references that are not missing.
    template <class T> static uint64_t Key(const T& obj) {
        const auto* target = Target(obj);
        if constexpr (requires { target->GetInstanceID(); }) {
            return (uint64_t{1} << 63) | static_cast<uint32_t>(target->GetInstanceID());
        } else {
            return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(static_cast<const void*>(target)));
        }
    }
};

} // namespace PoolingSystem::source::Bases
