#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/ReflectFwd.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOfFwd.h"
#include "kit/reflect/TypeRegistry.h"

namespace kit {

class IReactiveValue;
template <typename T>
class ReactiveProperty;

namespace reflect_detail {

template <class C>
concept ReactiveClass = std::is_class_v<C> && std::is_base_of_v<IReactiveValue, C> && requires {
    typename C::value_type;
};

} // namespace reflect_detail

// Reactive values join the registry as instances of "Kit.ReactiveProperty`1"
// (and subclasses of one), so that a type query can tell a reactive member
// and its value type.
template <class C>
    requires reflect_detail::ReactiveClass<C>
void Describe(TypeBuilder<C>& type) {
    using V = typename C::value_type;
    if constexpr (std::is_same_v<C, ReactiveProperty<V>>) {
        type.Name("Kit.ReactiveProperty`1[" + TypeRegistry::CppTypeName(typeid(V)) + "]")
            .template Generic<V>("Kit.ReactiveProperty`1");
    } else {
        type.template Base<ReactiveProperty<V>>();
    }
}

namespace reflect_detail {

// A class describes itself with a public static member
//     static void Describe(kit::TypeBuilder<T>& type);
// or, for a class we cannot change, with a free function Describe(TypeBuilder<T>&)
// in its namespace. A private Describe is not seen: keep it public.
template <class T>
concept HasMemberDescribe = requires(TypeBuilder<T>& builder) { T::Describe(builder); };
template <class T>
concept HasFreeDescribe = requires(TypeBuilder<T>& builder) { Describe(builder); };
template <class E>
concept HasEnumDescribe = requires(EnumBuilder<E>& builder) { Describe(builder); };

template <class T>
void DescribeInto(TypeInfo& info) {
    TypeInfo::Edit edit{info};
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        edit.SetFactory([]() -> void* { return new T(); }, [](void* p) { delete static_cast<T*>(p); });
    }
    if constexpr (std::is_abstract_v<T>) {
        edit.SetAbstract();
    }
    if constexpr (HasMemberDescribe<T> || HasFreeDescribe<T>) {
        TypeBuilder<T> builder(info);
        if constexpr (HasMemberDescribe<T>) {
            T::Describe(builder);
        } else {
            Describe(builder);
        }
        edit.SetDescribed();
    }
}

} // namespace reflect_detail

// The description of class T, registering it on first use.
template <class T>
const TypeInfo& TypeOf() {
    static_assert(std::is_class_v<T>, "TypeOf describes classes; enums use EnumOf");
    using U = std::remove_cv_t<T>;
    static const TypeInfo* cached = nullptr;
    if (cached) {
        return *cached;
    }
    bool created = false;
    TypeInfo& info = TypeRegistry::Begin(typeid(U), created);
    if (created) {
        // Entered in the map before Describe runs, so a class whose members
        // name the class itself does not recurse; listed after, so that the
        // bases it names come first in registry order.
        reflect_detail::DescribeInto<U>(info);
        TypeRegistry::Complete(info);
    }
    cached = &info;
    return info;
}

template <class E>
const EnumInfo& EnumOf() {
    static_assert(std::is_enum_v<E>, "EnumOf describes enums");
    static const EnumInfo* cached = nullptr;
    if (cached) {
        return *cached;
    }
    using Under = std::underlying_type_t<E>;
    bool created = false;
    EnumInfo& info =
        TypeRegistry::BeginEnum(typeid(E), std::is_signed_v<Under>, static_cast<int64_t>(std::numeric_limits<Under>::min()),
                                static_cast<uint64_t>(std::numeric_limits<Under>::max()), created);
    if (created) {
        if constexpr (reflect_detail::HasEnumDescribe<E>) {
            EnumBuilder<E> builder(info);
            Describe(builder);
        }
        TypeRegistry::CompleteEnum(info);
    }
    cached = &info;
    return info;
}

// Registers classes up front, in this order, for queries that must find
// them by name or base class.
template <class... T>
void RegisterTypes() {
    (TypeOf<T>(), ...);
}

// The registered class of obj at run time (its static class when the run-time
// class is unregistered or the class is not polymorphic).
template <class T>
ObjectRef ObjectRef::Of(T* obj) {
    using U = std::remove_cv_t<T>;
    if (!obj) {
        return ObjectRef();
    }
    U* plain = const_cast<U*>(obj);
    if constexpr (std::is_polymorphic_v<U>) {
        if (const TypeInfo* runtime = TypeRegistry::Find(typeid(*obj))) {
            return ObjectRef(dynamic_cast<void*>(plain), runtime);
        }
    }
    return ObjectRef(plain, &TypeOf<U>());
}

template <class T>
T* ObjectRef::As() const {
    return static_cast<T*>(As(TypeOf<std::remove_cv_t<T>>()));
}

// A new object of the class registered under fullName, seen as T; null when
// no class has that name, it cannot be created, or it is not a T.
template <class T>
std::shared_ptr<T> CreateByName(std::string_view fullName) {
    const TypeInfo* type = TypeRegistry::FindByFullName(fullName);
    return type ? type->template Create<T>() : nullptr;
}

// The full name of obj's run-time class, as "type_name" fields carry it.
template <class T>
const std::string& FullNameOf(const T& obj) {
    return ObjectRef::Of(&obj).Type()->FullName();
}

} // namespace kit

#include "kit/reflect/TypeBuilder.h"

#define KIT_REFLECT_CONCAT_INNER(a, b) a##b
#define KIT_REFLECT_CONCAT(a, b) KIT_REFLECT_CONCAT_INNER(a, b)
// Registers a class from its .cpp at start-up. Registry order across files
// then follows link order; register with kit::RegisterTypes where order matters.
#define KIT_REGISTER_TYPE(T)                                                                                           \
    namespace {                                                                                                        \
    [[maybe_unused]] const ::kit::TypeInfo& KIT_REFLECT_CONCAT(kitRegisteredType, __LINE__) = ::kit::TypeOf<T>();     \
    }
