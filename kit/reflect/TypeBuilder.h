#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/core/Log.h"
#include "kit/reflect/DataMemberInfo.h"
#include "kit/reflect/MethodInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOfFwd.h"
#include "kit/reflect/TypeRegistry.h"

namespace kit {

// How one member's value is read from and written to JSON. Declared here and
// defined by kit/json (JsonCodec.h): the type registry stays below the JSON
// layer, and a file that describes members includes both.
template <class V>
struct JsonMemberCodec;

namespace reflect_detail {

template <class V>
concept JsonMemberReady = requires { sizeof(JsonMemberCodec<V>); };

// std::is_copy_constructible says yes for a map of reactive values, whose copy
// would not compile; look through the standard containers.
template <class V>
struct Copyable : std::bool_constant<std::is_copy_constructible_v<V> && std::is_copy_assignable_v<V>> {};
template <class E, class A>
struct Copyable<std::vector<E, A>> : Copyable<E> {};
template <class E>
struct Copyable<std::optional<E>> : Copyable<E> {};
template <class K, class E, class C, class A>
struct Copyable<std::map<K, E, C, A>> : std::bool_constant<Copyable<K>::value && Copyable<E>::value> {};
template <class K, class E, class H, class Q, class A>
struct Copyable<std::unordered_map<K, E, H, Q, A>> : std::bool_constant<Copyable<K>::value && Copyable<E>::value> {};
template <class F, class S>
struct Copyable<std::pair<F, S>> : std::bool_constant<Copyable<std::remove_const_t<F>>::value && Copyable<S>::value> {};

template <class V>
std::any GetAsAny(V& value) {
    if constexpr (Copyable<V>::value) {
        return std::any(value);
    } else {
        return std::any(&value);
    }
}

// The exact-type rule: only a value of exactly V is written; an empty any
// (null) writes V's default value.
template <class V>
bool SetFromAny(V& target, const std::any& value) {
    if (!value.has_value()) {
        if constexpr (std::default_initializable<V> && std::is_move_assignable_v<V>) {
            target = V{};
            return true;
        } else {
            return false;
        }
    }
    if constexpr (Copyable<V>::value) {
        if (const V* typed = std::any_cast<V>(&value)) {
            target = *typed;
            return true;
        }
    }
    return false;
}

template <class V>
struct JsonRules {
    // Enums as their numbers instead of their names (level files hold numbers).
    bool enumsAsNumbers = false;
    std::function<bool(const V&)> omit;
};

template <class T, class V>
class FieldImpl final : public FieldInfo {
public:
    FieldImpl(std::string name, V T::*pointer, MemberAccess access, const TypeInfo* declaring)
        : FieldInfo(MemberKind::Field, std::move(name), access, false, declaring, typeid(V),
                    TypeRegistry::CppTypeName(typeid(V))),
          _pointer(pointer) {}

    V& Ref(void* obj) const { return static_cast<T*>(obj)->*_pointer; }
    std::any GetAt(void* obj) const override { return GetAsAny(Ref(obj)); }
    bool SetAt(void* obj, const std::any& value) const override { return SetFromAny(Ref(obj), value); }
    void* AddressAt(void* obj) const override { return &Ref(obj); }
    IReactiveValue* ReactiveAt(void* obj) const override {
        if constexpr (std::is_class_v<V> && std::is_base_of_v<IReactiveValue, V>) {
            return &Ref(obj);
        } else {
            return nullptr;
        }
    }
    void WriteJsonAt(void* obj, JsonWriter& writer) const override {
        JsonMemberCodec<V>::Write(writer, Ref(obj), rules.enumsAsNumbers);
    }
    void ReadJsonAt(void* obj, const JsonValue& value, JsonReadContext& ctx) const override {
        JsonMemberCodec<V>::Read(value, Ref(obj), ctx, rules.enumsAsNumbers);
    }
    bool IsOmittedAt(void* obj) const override { return rules.omit && rules.omit(Ref(obj)); }

    JsonRules<V> rules;

private:
    V T::*_pointer;
};

template <class V>
class StaticFieldImpl final : public FieldInfo {
public:
    StaticFieldImpl(std::string name, V* pointer, MemberAccess access, const TypeInfo* declaring)
        : FieldInfo(MemberKind::Field, std::move(name), access, true, declaring, typeid(V),
                    TypeRegistry::CppTypeName(typeid(V))),
          _pointer(pointer) {}

    std::any GetAt(void*) const override { return GetAsAny(*_pointer); }
    bool SetAt(void*, const std::any& value) const override { return SetFromAny(*_pointer, value); }
    void* AddressAt(void*) const override { return _pointer; }
    void WriteJsonAt(void*, JsonWriter& writer) const override {
        JsonMemberCodec<V>::Write(writer, *_pointer, rules.enumsAsNumbers);
    }
    void ReadJsonAt(void*, const JsonValue& value, JsonReadContext& ctx) const override {
        JsonMemberCodec<V>::Read(value, *_pointer, ctx, rules.enumsAsNumbers);
    }
    bool IsOmittedAt(void*) const override { return rules.omit && rules.omit(*_pointer); }

    JsonRules<V> rules;

private:
    V* _pointer;
};

// Properties go through their getter and setter; obj is null for statics.
template <class V>
class PropertyImpl final : public PropertyInfo {
public:
    using Getter = std::function<V(void*)>;
    using Setter = std::function<void(void*, V)>;

    PropertyImpl(std::string name, Getter getter, Setter setter, MemberAccess access, bool isStatic,
                 const TypeInfo* declaring)
        : PropertyInfo(std::move(name), access, isStatic, declaring, typeid(V), TypeRegistry::CppTypeName(typeid(V)),
                       static_cast<bool>(setter)),
          _getter(std::move(getter)), _setter(std::move(setter)) {}

    std::any GetAt(void* obj) const override { return std::any(_getter(obj)); }
    bool SetAt(void* obj, const std::any& value) const override {
        if (!_setter) {
            ThrowNoSetter();
        }
        V next{};
        if (!SetFromAny(next, value)) {
            return false;
        }
        _setter(obj, std::move(next));
        return true;
    }
    void WriteJsonAt(void* obj, JsonWriter& writer) const override {
        V current = _getter(obj);
        JsonMemberCodec<V>::Write(writer, current, rules.enumsAsNumbers);
    }
    void ReadJsonAt(void* obj, const JsonValue& value, JsonReadContext& ctx) const override {
        // A read-only property is written, never read.
        if (!_setter) {
            return;
        }
        V current = _getter(obj);
        JsonMemberCodec<V>::Read(value, current, ctx, rules.enumsAsNumbers);
        _setter(obj, std::move(current));
    }
    bool IsOmittedAt(void* obj) const override { return rules.omit && rules.omit(_getter(obj)); }

    JsonRules<V> rules;

private:
    Getter _getter;
    Setter _setter;
};

// Signatures of what may be registered as a method.
template <class F>
struct Callable;
template <class R, class... A>
struct Callable<R (*)(A...)> {
    using Return = R;
    using Args = std::tuple<A...>;
    static constexpr bool member = false;
};
template <class R, class... A>
struct Callable<R (*)(A...) noexcept> : Callable<R (*)(A...)> {};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...)> {
    using Return = R;
    using Args = std::tuple<A...>;
    static constexpr bool member = true;
};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const> : Callable<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) noexcept> : Callable<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const noexcept> : Callable<R (C::*)(A...)> {};
// Lambdas and function objects: their call operator's parameters.
template <class F>
    requires requires { &F::operator(); }
struct Callable<F> {
    using Op = Callable<decltype(&F::operator())>;
    using Return = typename Op::Return;
    using Args = typename Op::Args;
    static constexpr bool member = false;
};

template <class Tuple, size_t Skip, size_t... I>
std::vector<std::type_index> ParameterTypeList(std::index_sequence<I...>) {
    return {std::type_index(typeid(std::decay_t<std::tuple_element_t<I + Skip, Tuple>>))...};
}

template <class A>
std::decay_t<A> ArgumentAt(std::span<const std::any> args, size_t index, const std::string& method) {
    using D = std::decay_t<A>;
    const D* typed = std::any_cast<D>(&args[index]);
    if (!typed) {
        throw std::invalid_argument("Argument " + std::to_string(index) + " of " + method + " must be exactly " +
                                    TypeRegistry::CppTypeName(typeid(D)));
    }
    return *typed;
}

// Calls f with self (when given) and the arguments, each taken by exact type.
template <class Tuple, size_t Skip, class Call, size_t... I>
std::any InvokeWith(Call&& call, std::span<const std::any> args, const std::string& method, std::index_sequence<I...>) {
    (void)args;
    (void)method;
    std::tuple<std::decay_t<std::tuple_element_t<I + Skip, Tuple>>...> values{
        ArgumentAt<std::tuple_element_t<I + Skip, Tuple>>(args, I, method)...};
    using R = decltype(call(static_cast<std::tuple_element_t<I + Skip, Tuple>&&>(std::get<I>(values))...));
    if constexpr (std::is_void_v<R>) {
        call(static_cast<std::tuple_element_t<I + Skip, Tuple>&&>(std::get<I>(values))...);
        return {};
    } else {
        return std::any(std::decay_t<R>(call(static_cast<std::tuple_element_t<I + Skip, Tuple>&&>(std::get<I>(values))...)));
    }
}

template <class T, class F, bool Instance>
class MethodImpl final : public MethodInfo {
    using Traits = Callable<F>;
    using Args = typename Traits::Args;
    // A lambda standing for an instance method takes the object first.
    static constexpr size_t Skip = (Instance && !Traits::member) ? 1 : 0;
    static constexpr size_t Count = std::tuple_size_v<Args> - Skip;

public:
    MethodImpl(std::string name, F function, MemberAccess access, const TypeInfo* declaring)
        : MethodInfo(std::move(name), access, !Instance, declaring,
                     std::type_index(typeid(std::decay_t<typename Traits::Return>)),
                     ParameterTypeList<Args, Skip>(std::make_index_sequence<Count>{})),
          _function(std::move(function)) {}

    std::any InvokeAt(void* obj, std::span<const std::any> args) const override {
        if (args.size() != Count) {
            throw std::invalid_argument(Name() + " takes " + std::to_string(Count) + " arguments, not " +
                                        std::to_string(args.size()));
        }
        auto call = [&](auto&&... a) -> decltype(auto) {
            if constexpr (Instance) {
                return std::invoke(_function, *static_cast<T*>(obj), std::forward<decltype(a)>(a)...);
            } else {
                return std::invoke(_function, std::forward<decltype(a)>(a)...);
            }
        };
        return InvokeWith<Args, Skip>(call, args, Name(), std::make_index_sequence<Count>{});
    }

private:
    F _function;
};

} // namespace reflect_detail

template <class T>
class TypeBuilder;

// Options of one registered field or property, returned by the TypeBuilder
// calls that add them:
//
//     type.Field("_upgradePoints", &CurrencyData::_upgradePoints, kit::MemberAccess::Private)
//         .Json("upgrade_points");
//     type.Json("cooldown", &AbilityData::CooldownDuration).OmitDefault();
template <class V>
class MemberBuilder {
    // Every described member can be read from JSON by name (configuration
    // overrides do), mapped or not.
    static_assert(reflect_detail::JsonMemberReady<V>,
                  "Describing a field or property needs the JSON layer: include kit/json/JsonCodec.h in the file "
                  "that defines Describe");

public:
    MemberBuilder(DataMemberInfo& member, reflect_detail::JsonRules<V>& rules) : _member(member), _rules(rules) {}

    // Maps the member to JSON under this name (static members never are).
    MemberBuilder& Json(std::string_view jsonName) {
        if (_member.IsStatic()) {
            Log::Error("Type registry: static member " + _member.Name() + " cannot be mapped to JSON");
            return *this;
        }
        _member.SetJsonName(std::string(jsonName));
        return *this;
    }
    // Left out when written while equal to its type's default (0, false,
    // empty text or container, no value).
    MemberBuilder& OmitDefault() {
        _rules.omit = [](const V& value) { return JsonMemberCodec<V>::IsDefault(value); };
        return *this;
    }
    // Left out when written while equal to this value.
    MemberBuilder& OmitWhen(V value) {
        _rules.omit = [value = std::move(value)](const V& current) { return current == value; };
        return *this;
    }
    // Left out when written while empty (optional, pointer).
    MemberBuilder& OmitNull() {
        _rules.omit = [](const V& value) { return JsonMemberCodec<V>::IsNull(value); };
        return *this;
    }
    MemberBuilder& EnumAsNumber() {
        _rules.enumsAsNumbers = true;
        return *this;
    }
    MemberBuilder& Attribute(std::any attribute) {
        _member.AddAttribute(std::move(attribute));
        return *this;
    }

private:
    DataMemberInfo& _member;
    reflect_detail::JsonRules<V>& _rules;
};

// Describes class T once, from T's Describe function:
//
//     void CurrencyData::Describe(kit::TypeBuilder<CurrencyData>& type) {
//         type.Name("Game.Data.CurrencyData").Base<DataContainer>();
//         type.Json("upgrade_points", &CurrencyData::_upgradePoints);
//         type.Method("GetAmount", &CurrencyData::GetAmount);
//     }
//
// Everything is optional. Without Name the full name is the C++ name with
// "::" turned into "."; without Factory a default-constructible, non-abstract
// class is created with new T().
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info), _edit{info} {}

    TypeBuilder& Name(std::string_view fullName) {
        _edit.SetFullName(fullName);
        return *this;
    }
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
        _edit.SetBase(&TypeOf<B>(), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "Implements<I>: I must be a base of T");
        _edit.AddInterface(&TypeOf<I>(), [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
        return *this;
    }
    TypeBuilder& Interface() {
        _edit.SetInterface();
        return *this;
    }
    TypeBuilder& Abstract() {
        _edit.SetAbstract();
        return *this;
    }
    // This class is the instance of a generic definition for these arguments.
    template <class... Args>
    TypeBuilder& Generic(std::string_view definitionFullName) {
        _edit.SetGeneric(&TypeRegistry::GenericDefinition(definitionFullName), {std::type_index(typeid(Args))...});
        return *this;
    }
    // f() returns a new T* (for classes without a default constructor).
    template <class F>
    TypeBuilder& Factory(F f) {
        _edit.SetFactory([f = std::move(f)]() -> void* { return static_cast<T*>(f()); },
                         [](void* p) { delete static_cast<T*>(p); });
        return *this;
    }
    TypeBuilder& NoFactory() {
        _edit.SetFactory(nullptr, nullptr);
        return *this;
    }
    // Records of this class and its subclasses carry their class's full name
    // under this key, and are read back as that class (see JsonRecordCodec).
    TypeBuilder& JsonTypeKey(std::string_view key) {
        _edit.SetJsonTypeKey(std::string(key));
        return *this;
    }
    // Runs before the object is written (bases' hooks first); it may tidy
    // the object, which is why writing takes a non-const object.
    template <class F>
    TypeBuilder& OnBeforeWrite(F hook) {
        _edit.AddBeforeWrite([hook = std::move(hook)](void* p) { std::invoke(hook, *static_cast<T*>(p)); });
        return *this;
    }
    // Runs after the object has been read (bases' hooks first).
    template <class F>
    TypeBuilder& OnAfterRead(F hook) {
        _edit.AddAfterRead([hook = std::move(hook)](void* p) { std::invoke(hook, *static_cast<T*>(p)); });
        return *this;
    }
    TypeBuilder& Attribute(std::any attribute) {
        _edit.AddAttribute(std::move(attribute));
        return *this;
    }

    template <class C, class V>
    MemberBuilder<V> Field(std::string_view name, V C::*pointer, MemberAccess access = MemberAccess::Public) {
        static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to T or one of its bases");
        V T::*own = pointer;
        auto member = std::make_unique<reflect_detail::FieldImpl<T, V>>(std::string(name), own, access, &_info);
        auto& stored = *member;
        _edit.AddMember(std::move(member));
        return MemberBuilder<V>(stored, stored.rules);
    }
    // A JSON member that name queries do not list (no by-name access needed).
    template <class C, class V>
    MemberBuilder<V> Json(std::string_view jsonName, V C::*pointer) {
        return Field("", pointer, MemberAccess::Private).Json(jsonName);
    }
    template <class V>
    MemberBuilder<V> StaticField(std::string_view name, V* pointer, MemberAccess access = MemberAccess::Public) {
        auto member = std::make_unique<reflect_detail::StaticFieldImpl<V>>(std::string(name), pointer, access, &_info);
        auto& stored = *member;
        _edit.AddMember(std::move(member));
        return MemberBuilder<V>(stored, stored.rules);
    }

    // getter: a const member function, or a callable taking const T&.
    // setter: a member function taking the value, or a callable (T&, value).
    template <class G, class S>
        requires(!std::is_same_v<S, MemberAccess>)
    auto Property(std::string_view name, G getter, S setter, MemberAccess access = MemberAccess::Public) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        typename reflect_detail::PropertyImpl<V>::Setter set = [setter](void* p, V value) {
            std::invoke(setter, *static_cast<T*>(p), std::move(value));
        };
        return AddProperty<V>(name, getter, std::move(set), access);
    }
    template <class G>
    auto Property(std::string_view name, G getter, MemberAccess access = MemberAccess::Public) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        return AddProperty<V>(name, getter, nullptr, access);
    }
    template <class G, class S>
        requires(!std::is_same_v<S, MemberAccess>)
    auto StaticProperty(std::string_view name, G getter, S setter, MemberAccess access = MemberAccess::Public) {
        using V = std::decay_t<std::invoke_result_t<G>>;
        auto member = std::make_unique<reflect_detail::PropertyImpl<V>>(
            std::string(name), [getter](void*) { return V(std::invoke(getter)); },
            [setter](void*, V value) { std::invoke(setter, std::move(value)); }, access, true, &_info);
        auto& stored = *member;
        _edit.AddMember(std::move(member));
        return MemberBuilder<V>(stored, stored.rules);
    }
    template <class G>
    auto StaticProperty(std::string_view name, G getter, MemberAccess access = MemberAccess::Public) {
        using V = std::decay_t<std::invoke_result_t<G>>;
        auto member = std::make_unique<reflect_detail::PropertyImpl<V>>(
            std::string(name), [getter](void*) { return V(std::invoke(getter)); }, nullptr, access, true, &_info);
        auto& stored = *member;
        _edit.AddMember(std::move(member));
        return MemberBuilder<V>(stored, stored.rules);
    }

    // A member function, or a callable taking T& first. Overloads are
    // registered one by one (static_cast picks the overload) and keep their
    // order.
    template <class F>
    TypeBuilder& Method(std::string_view name, F function, MemberAccess access = MemberAccess::Public) {
        _edit.AddMember(std::make_unique<reflect_detail::MethodImpl<T, F, true>>(std::string(name), std::move(function),
                                                                                 access, &_info));
        return *this;
    }
    template <class F>
    TypeBuilder& StaticMethod(std::string_view name, F function, MemberAccess access = MemberAccess::Public) {
        _edit.AddMember(std::make_unique<reflect_detail::MethodImpl<T, F, false>>(
            std::string(name), std::move(function), access, &_info));
        return *this;
    }

private:
    template <class V, class G>
    MemberBuilder<V> AddProperty(std::string_view name, G getter, typename reflect_detail::PropertyImpl<V>::Setter set,
                                 MemberAccess access) {
        auto member = std::make_unique<reflect_detail::PropertyImpl<V>>(
            std::string(name), [getter](void* p) { return V(std::invoke(getter, *static_cast<const T*>(p))); },
            std::move(set), access, false, &_info);
        auto& stored = *member;
        _edit.AddMember(std::move(member));
        return MemberBuilder<V>(stored, stored.rules);
    }

    TypeInfo& _info;
    TypeInfo::Edit _edit;
};

} // namespace kit

#include "kit/reflect/TypeOf.h"
