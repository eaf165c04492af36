#pragma once

#include <typeindex>
#include <typeinfo>

namespace kit {

namespace detail {
// One distinct object per value type: comparing their addresses is a check
// the compiler can decide once it knows both types.
template <typename T>
inline constexpr char ReactiveValueTag = 0;
} // namespace detail

// What every reactive property offers without its value type in the picture,
// so that a JSON mapper or a debug page can read and write the bare value of
// any of them. The value is handed over as a pointer to an object of exactly
// ValueType(): no conversion between widths or from subclasses (the same
// exact-type rule as setting a member by name).
class IReactiveValue {
public:
    virtual ~IReactiveValue() = default;

    virtual std::type_index ValueType() const = 0;
    // Points at the current value, an object of ValueType().
    virtual const void* ValuePointer() const = 0;
    // Copies the value from `value`, which must point to an object of
    // ValueType(); subscribers hear of it as of any assignment.
    virtual void SetValueFrom(const void* value) = 0;

    // Typed access under the exact-type rule: nullptr / false on a mismatch.
    template <typename U>
    const U* TryGet() const {
        return ValueType() == std::type_index(typeid(U)) ? static_cast<const U*>(ValuePointer()) : nullptr;
    }
    // The type check happens in the property, against its own value type: an
    // optimiser that sees the property's class drops a mismatched copy
    // outright, instead of compiling (and warning about) a read of a U as the
    // property's type behind a check it cannot see through.
    template <typename U>
    bool TrySet(const U& value) {
        return SetValueIfOfType(&detail::ReactiveValueTag<U>, &value);
    }

protected:
    // Copies the value when `typeTag` is &detail::ReactiveValueTag of the
    // property's value type; false, without touching `value`, otherwise.
    virtual bool SetValueIfOfType(const void* typeTag, const void* value) = 0;
};

} // namespace kit
