#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

namespace detail {

// While a hierarchy is being copied, every Ref copy-constructed inside the
// copied components is noted here and, once all copies exist, moved from the
// original's objects to the copy's (the way a prefab's references to its own
// children follow each instance).
class CloneContext {
public:
    using FixFn = void (*)(void* ref, const CloneContext& context);

    static CloneContext* Current();
    void Track(void* ref, FixFn fix);
    void Untrack(void* ref);
    // The copy of `original`, or null when it lies outside the copied hierarchy.
    Object* Find(const Object* original) const;

private:
    friend class engine::ObjectCloner;
    struct Tracked {
        void* ref;
        FixFn fix;
    };
    void Map(const Object* original, Object* copy);
    void FixAll();

    std::vector<Tracked> _tracked;
    std::vector<std::pair<const Object*, Object*>> _map;
};

template <class T>
Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(p));
    } else {
        return const_cast<Object*>(dynamic_cast<const Object*>(p));
    }
}

} // namespace detail

// A reference to an engine object that knows when its target is destroyed:
// it then reads as null (the target's memory is never touched again), and
// `->` on it throws instead of reaching freed memory. Works for interfaces
// too, as long as the implementing class is an engine object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(const Ref& other) : _target(other._target), _life(other._life) {
        if (auto* context = detail::CloneContext::Current()) {
            context->Track(this, &Fix);
        }
    }
    Ref(Ref&& other) noexcept : _target(other._target), _life(std::move(other._life)) { other._target = nullptr; }
    ~Ref() {
        if (auto* context = detail::CloneContext::Current()) {
            context->Untrack(this);
        }
    }
    Ref& operator=(const Ref& other) {
        _target = other._target;
        _life = other._life;
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        _target = other._target;
        _life = std::move(other._life);
        other._target = nullptr;
        return *this;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    // The target, or null when none was set or it has been destroyed.
    T* Get() const { return Alive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Alive()) {
            throw std::logic_error(_target ? "The object of type referenced here has been destroyed"
                                           : "The reference is not set to an object");
        }
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Alive(); }

    // True when the reference was set and its target has since been destroyed.
    bool IsMissing() const { return _target && !Alive(); }

    void Reset(T* target = nullptr) {
        _target = target;
        Object* object = target ? detail::AsObject(target) : nullptr;
        _life = object ? object->Life() : nullptr;
    }

private:
    bool Alive() const { return _target && (!_life || _life->object != nullptr); }

    static void Fix(void* self, const detail::CloneContext& context) {
        auto* ref = static_cast<Ref*>(self);
        if (!ref->_target) {
            return;
        }
        if (Object* copy = context.Find(detail::AsObject(ref->_target))) {
            ref->Reset(dynamic_cast<T*>(copy));
        }
    }

    T* _target = nullptr;
    std::shared_ptr<detail::ObjectLife> _life;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return a.Get() == b.Get();
}
template <class T, class U>
bool operator==(const Ref<T>& a, const U* b) {
    return a.Get() == b;
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.Get() == nullptr;
}

} // namespace engine
