#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "kit/reflect/DataMemberInfo.h"
#include "kit/reflect/MemberInfo.h"
#include "kit/reflect/MethodInfo.h"

namespace kit {

class TypeInfo;

// An object together with its described class: what the by-name queries and
// the JSON layer work on. Built with ObjectRef::Of(ptr), which finds the
// object's run-time class when the class is polymorphic and registered.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(void* ptr, const TypeInfo* type) : _ptr(ptr), _type(type) {}
    template <class T>
    static ObjectRef Of(T* obj);
    template <class T>
    static ObjectRef Of(T& obj) {
        return Of(&obj);
    }

    bool IsNull() const { return _ptr == nullptr || _type == nullptr; }
    void* Ptr() const { return _ptr; }
    const TypeInfo* Type() const { return _type; }
    // The object seen as one of its bases or interfaces; null when it is not one.
    void* As(const TypeInfo& target) const;
    template <class T>
    T* As() const;

private:
    void* _ptr = nullptr;
    const TypeInfo* _type = nullptr;
};

// The description of one class: its full name ("Namespace.Class"), where it
// sits in its hierarchy, how to create it, its named members in declaration
// order, and its JSON mapping. Built once by the class's Describe function
// (see TypeBuilder) and never changed afterwards.
class TypeInfo {
public:
    using Upcast = void* (*)(void*);
    using Hook = std::function<void(void*)>;
    using TypePredicate = std::function<bool(const TypeInfo&)>;

    struct JsonMemberRef {
        const DataMemberInfo* member = nullptr;
        const TypeInfo* declaring = nullptr;
    };

    explicit TypeInfo(std::optional<std::type_index> cppType);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& FullName() const { return _fullName; }
    const std::string& Name() const { return _name; }
    const std::string& Namespace() const { return _namespace; }
    // None for generic definitions, which stand for a template, not a type.
    std::optional<std::type_index> CppType() const { return _cppType; }
    // False for classes only named as a base or a member type without a
    // Describe of their own.
    bool IsDescribed() const { return _described; }

    const TypeInfo* Base() const { return _base; }
    const std::vector<const TypeInfo*>& Interfaces() const { return _interfaceTypes; }
    bool IsInterface() const { return _isInterface; }
    bool IsAbstract() const { return _isAbstract || _isInterface || !_create; }
    // Abstract or an interface by declaration, telling those apart from a
    // concrete class that only lacks a parameterless constructor.
    bool IsAbstractClass() const { return _isAbstract || _isInterface; }
    bool CanCreate() const { return !_isAbstract && !_isInterface && static_cast<bool>(_create); }

    bool IsGenericDefinition() const { return _isGenericDefinition; }
    bool IsGeneric() const { return _genericDefinition != nullptr; }
    const TypeInfo* GenericDefinition() const { return _genericDefinition; }
    const std::vector<std::type_index>& GenericArguments() const { return _genericArguments; }

    // This class, one of its bases, or an interface any of them implements.
    bool IsAssignableTo(const TypeInfo& target) const;
    // A base on the chain above this class (not the class itself).
    bool IsSubclassOf(const TypeInfo& base) const;
    void* CastTo(void* obj, const TypeInfo& target) const;

    // Members this class declares plus the non-private instance members its
    // bases declare, in declaration order (own first, then each base upward).
    std::vector<const FieldInfo*> GetFields(BindingFlags mask = BindingFlags::All) const;
    std::vector<const PropertyInfo*> GetProperties(BindingFlags mask = BindingFlags::All) const;
    std::vector<const MethodInfo*> GetMethods(BindingFlags mask = BindingFlags::All) const;
    // Only what this class itself declares, all kinds, in declaration order.
    const std::vector<std::unique_ptr<MemberInfo>>& DeclaredMembers() const { return _members; }

    // A new default-constructed object of this class, owning its deleter;
    // null for abstract classes and those without a factory.
    std::shared_ptr<void> CreateInstance() const;
    // The same object seen as T, one of this class's bases (or itself).
    template <class T>
    std::shared_ptr<T> Create() const;
    void* CreateRaw() const;
    void DestroyRaw(void* obj) const;

    template <class A>
    const A* GetAttribute() const {
        for (const auto& attribute : _attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) {
                return found;
            }
        }
        return nullptr;
    }

    // JSON: the members with a JSON name, bases' first, a derived member
    // replacing a base member of the same JSON name.
    const std::vector<JsonMemberRef>& JsonMembers() const;
    // The key that names a polymorphic record's class ("type_name"), from the
    // nearest class on the chain that sets one; empty when none does.
    const std::string& JsonTypeKey() const;
    void RunBeforeWrite(void* obj) const;
    void RunAfterRead(void* obj) const;

    size_t RegistrationIndex() const { return _registrationIndex; }

    // Only TypeBuilder and TypeRegistry build descriptions.
    struct Edit;

private:
    friend struct Edit;
    struct Link {
        const TypeInfo* type = nullptr;
        Upcast upcast = nullptr;
    };
    struct HookEntry {
        const TypeInfo* declaring = nullptr;
        Hook hook;
    };

    void CollectJson() const;
    template <class M>
    std::vector<const M*> Collect(MemberKind kind, BindingFlags mask) const;

    std::optional<std::type_index> _cppType;
    std::string _fullName;
    std::string _name;
    std::string _namespace;
    bool _described = false;
    bool _isInterface = false;
    bool _isAbstract = false;
    bool _isGenericDefinition = false;
    const TypeInfo* _base = nullptr;
    Upcast _baseUpcast = nullptr;
    std::vector<Link> _interfaces;
    std::vector<const TypeInfo*> _interfaceTypes;
    const TypeInfo* _genericDefinition = nullptr;
    std::vector<std::type_index> _genericArguments;
    std::function<void*()> _create;
    void (*_destroy)(void*) = nullptr;
    std::vector<std::unique_ptr<MemberInfo>> _members;
    std::vector<std::any> _attributes;
    std::string _jsonTypeKey;
    std::vector<HookEntry> _beforeWrite;
    std::vector<HookEntry> _afterRead;
    size_t _registrationIndex = 0;

    mutable bool _jsonCollected = false;
    mutable std::vector<JsonMemberRef> _jsonMembers;
    mutable std::vector<HookEntry> _allBeforeWrite;
    mutable std::vector<HookEntry> _allAfterRead;
};

// The write access to a description, for the builders and the registry.
struct TypeInfo::Edit {
    TypeInfo& info;

    void SetFullName(std::string_view fullName);
    void SetDescribed() { info._described = true; }
    void SetBase(const TypeInfo* base, Upcast upcast) {
        info._base = base;
        info._baseUpcast = upcast;
    }
    void AddInterface(const TypeInfo* type, Upcast upcast) {
        info._interfaces.push_back({type, upcast});
        info._interfaceTypes.push_back(type);
    }
    void SetInterface() { info._isInterface = true; }
    void SetAbstract() { info._isAbstract = true; }
    void SetGenericDefinition() { info._isGenericDefinition = true; }
    void SetGeneric(const TypeInfo* definition, std::vector<std::type_index> arguments) {
        info._genericDefinition = definition;
        info._genericArguments = std::move(arguments);
    }
    void SetFactory(std::function<void*()> create, void (*destroy)(void*)) {
        info._create = std::move(create);
        info._destroy = destroy;
    }
    MemberInfo& AddMember(std::unique_ptr<MemberInfo> member) {
        info._members.push_back(std::move(member));
        return *info._members.back();
    }
    void AddAttribute(std::any attribute) { info._attributes.push_back(std::move(attribute)); }
    void SetJsonTypeKey(std::string key) { info._jsonTypeKey = std::move(key); }
    void AddBeforeWrite(Hook hook) { info._beforeWrite.push_back({&info, std::move(hook)}); }
    void AddAfterRead(Hook hook) { info._afterRead.push_back({&info, std::move(hook)}); }
    void SetRegistrationIndex(size_t index) { info._registrationIndex = index; }
};

template <class T>
std::shared_ptr<T> TypeInfo::Create() const {
    std::shared_ptr<void> object = CreateInstance();
    if (!object) {
        return nullptr;
    }
    ObjectRef ref(object.get(), this);
    T* typed = ref.template As<T>();
    if (!typed) {
        return nullptr;
    }
    return std::shared_ptr<T>(std::move(object), typed);
}

} // namespace kit
