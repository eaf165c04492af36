#pragma once

#include <cassert>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace kit {

namespace detail {
template <class T> struct IsStdFunction : std::false_type {};
template <class Signature> struct IsStdFunction<std::function<Signature>> : std::true_type {};
} // namespace detail

template <class Signature, size_t Capacity> class InlineFunction;

// A move-only callable that keeps a target of up to `Capacity` bytes in
// itself. Subscription handles and handlers are made on hot paths (every
// shot, every timer) with captures of two or three words, which
// std::function's small buffer does not hold; a larger target still works,
// from the heap. Like std::function, calling it calls the target as
// non-const, and calling an empty one is a fault (checked in debug builds).
template <class R, class... Args, size_t Capacity> class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}
    template <class F, class Fn = std::decay_t<F>,
              std::enable_if_t<!std::is_same_v<Fn, InlineFunction> && std::is_invocable_r_v<R, Fn&, Args...>, int> = 0>
    InlineFunction(F&& target) {
        if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn> || detail::IsStdFunction<Fn>::value) {
            if (!target) {
                return;
            }
        }
        if constexpr (kFitsInline<Fn>) {
            ::new (static_cast<void*>(_storage)) Fn(std::forward<F>(target));
            _ops = &kInlineOps<Fn>;
        } else {
            ::new (static_cast<void*>(_storage)) Fn*(new Fn(std::forward<F>(target)));
            _ops = &kHeapOps<Fn>;
        }
    }
    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }
    R operator()(Args... args) const {
        assert(_ops != nullptr && "called an empty InlineFunction");
        return _ops->invoke(_storage, std::forward<Args>(args)...);
    }

    // Whether the target lives in the handle itself (for tests).
    bool IsInline() const noexcept { return _ops != nullptr && _ops->isInline; }

private:
    struct Ops {
        R (*invoke)(void* storage, Args&&... args);
        // Moves the target from `from` into the empty `to` and ends it in `from`.
        void (*relocate)(void* to, void* from) noexcept;
        void (*destroy)(void* storage) noexcept;
        bool isInline;
    };

    template <class Fn>
    static constexpr bool kFitsInline = sizeof(Fn) <= Capacity && alignof(Fn) <= alignof(std::max_align_t) &&
                                        alignof(Fn) <= alignof(void*) && std::is_nothrow_move_constructible_v<Fn>;

    template <class Fn>
    static constexpr Ops kInlineOps{
        [](void* storage, Args&&... args) -> R {
            return std::invoke(*std::launder(static_cast<Fn*>(storage)), std::forward<Args>(args)...);
        },
        [](void* to, void* from) noexcept {
            Fn* source = std::launder(static_cast<Fn*>(from));
            ::new (to) Fn(std::move(*source));
            source->~Fn();
        },
        [](void* storage) noexcept { std::launder(static_cast<Fn*>(storage))->~Fn(); },
        true,
    };

    template <class Fn>
    static constexpr Ops kHeapOps{
        [](void* storage, Args&&... args) -> R {
            return std::invoke(**std::launder(static_cast<Fn**>(storage)), std::forward<Args>(args)...);
        },
        [](void* to, void* from) noexcept { ::new (to) Fn*(*std::launder(static_cast<Fn**>(from))); },
        [](void* storage) noexcept { delete *std::launder(static_cast<Fn**>(storage)); },
        false,
    };

    void TakeFrom(InlineFunction& other) noexcept {
        if (other._ops != nullptr) {
            other._ops->relocate(_storage, other._storage);
            _ops = std::exchange(other._ops, nullptr);
        }
    }
    void Reset() noexcept {
        // Emptied first: a target's destructor may reach this handle again.
        if (const Ops* ops = std::exchange(_ops, nullptr)) {
            ops->destroy(_storage);
        }
    }

    static_assert(Capacity >= sizeof(void*), "room for at least the heap pointer");
    alignas(void*) mutable unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

} // namespace kit
