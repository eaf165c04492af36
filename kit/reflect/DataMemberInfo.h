#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "kit/reflect/MemberInfo.h"

namespace kit {

class JsonWriter;
class JsonValue;
class JsonReadContext;
class ObjectRef;
class IReactiveValue;

// A field or a property: a member with a value of a declared type that can be
// read, written by name, and (when it has a JSON name) mapped to JSON.
//
// Setting follows the exact-type rule: a value whose type is not exactly the
// declared type is refused (an int for a float member, a Derived pointer for
// a Base pointer member), so code that pokes members by name cannot convert
// by accident. An empty std::any stands for null and writes the type's
// default value.
class DataMemberInfo : public MemberInfo {
public:
    std::type_index ValueType() const { return _valueType; }
    const std::string& ValueTypeName() const { return _valueTypeName; }
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }

    // obj may be any object whose class is or derives from the declaring
    // class; static members ignore it. A member whose type cannot be copied
    // (a reactive value, an event) is returned as a pointer to it.
    std::any GetValue(const ObjectRef& obj) const;
    bool SetValue(const ObjectRef& obj, const std::any& value) const;
    // The member as a reactive value (its bare value readable and settable
    // without knowing its type), or null when it is none.
    IReactiveValue* AsReactive(const ObjectRef& obj) const;
    virtual IReactiveValue* ReactiveAt(void*) const { return nullptr; }

    bool IsJson() const { return !_jsonName.empty(); }
    const std::string& JsonName() const { return _jsonName; }
    // Reads one JSON value into this member of obj, or writes it, with the
    // same rules as a whole record (used to apply a single override).
    void ReadJson(const ObjectRef& obj, const JsonValue& value, JsonReadContext& ctx) const;
    void WriteJson(const ObjectRef& obj, JsonWriter& writer) const;

    // The JSON layer's entry points; obj points at the declaring class.
    virtual std::any GetAt(void* obj) const = 0;
    virtual bool SetAt(void* obj, const std::any& value) const = 0;
    virtual void WriteJsonAt(void* obj, JsonWriter& writer) const = 0;
    virtual void ReadJsonAt(void* obj, const JsonValue& value, JsonReadContext& ctx) const = 0;
    virtual bool IsOmittedAt(void* obj) const = 0;

    void SetJsonName(std::string name) { _jsonName = std::move(name); }

protected:
    DataMemberInfo(MemberKind kind, std::string name, MemberAccess access, bool isStatic, const TypeInfo* declaring,
                   std::type_index valueType, std::string valueTypeName)
        : MemberInfo(kind, std::move(name), access, isStatic, declaring), _valueType(valueType),
          _valueTypeName(std::move(valueTypeName)) {}

    void* DeclaringPointer(const ObjectRef& obj) const;

private:
    std::type_index _valueType;
    std::string _valueTypeName;
    std::string _jsonName;
};

class FieldInfo : public DataMemberInfo {
public:
    // The field itself when its type is exactly V, else null.
    template <class V>
    V* Pointer(const ObjectRef& obj) const {
        if (ValueType() != std::type_index(typeid(V))) {
            return nullptr;
        }
        return static_cast<V*>(Address(obj));
    }
    void* Address(const ObjectRef& obj) const;
    virtual void* AddressAt(void* obj) const = 0;

protected:
    using DataMemberInfo::DataMemberInfo;
};

class PropertyInfo : public DataMemberInfo {
public:
    bool CanWrite() const override { return _hasSetter; }

protected:
    PropertyInfo(std::string name, MemberAccess access, bool isStatic, const TypeInfo* declaring,
                 std::type_index valueType, std::string valueTypeName, bool hasSetter)
        : DataMemberInfo(MemberKind::Property, std::move(name), access, isStatic, declaring, valueType,
                         std::move(valueTypeName)),
          _hasSetter(hasSetter) {}

    // Writing a property without a setter is a caller's mistake, not a
    // refusal: it throws std::logic_error.
    [[noreturn]] void ThrowNoSetter() const;

private:
    bool _hasSetter;
};

} // namespace kit
