/*
 * Resolves an object reference to a pointer to the member's declaring class, then passes it to the
 * virtual functions ending in At, which do the typed work. When an instance member gets no
 * pointer, the call ends early with an empty any, false, null or no action, so those functions see
 * a null target only for a static member.
 */
#include "kit/reflect/DataMemberInfo.h"

#include <stdexcept>

#include "kit/reflect/TypeInfo.h"

namespace kit {

void* DataMemberInfo::DeclaringPointer(const ObjectRef& obj) const {
    if (IsStatic()) {
        return obj.Ptr();
    }
    return obj.As(DeclaringType());
}

std::any DataMemberInfo::GetValue(const ObjectRef& obj) const {
    void* target = DeclaringPointer(obj);
    if (!target && !IsStatic()) {
        return {};
    }
    return GetAt(target);
}

bool DataMemberInfo::SetValue(const ObjectRef& obj, const std::any& value) const {
    void* target = DeclaringPointer(obj);
    if (!target && !IsStatic()) {
        return false;
    }
    // An empty any skips this check and reaches SetAt as null, while an int 2 for a float member
    // stops here with the member untouched.
    if (value.has_value() && value.type() != ValueType()) {
        return false;
    }
    return SetAt(target, value);
}

IReactiveValue* DataMemberInfo::AsReactive(const ObjectRef& obj) const {
    void* target = DeclaringPointer(obj);
    if (!target && !IsStatic()) {
        return nullptr;
    }
    return ReactiveAt(target);
}

void DataMemberInfo::ReadJson(const ObjectRef& obj, const JsonValue& value, JsonReadContext& ctx) const {
    void* target = DeclaringPointer(obj);
    if (target || IsStatic()) {
        ReadJsonAt(target, value, ctx);
    }
}

void DataMemberInfo::WriteJson(const ObjectRef& obj, JsonWriter& writer) const {
    void* target = DeclaringPointer(obj);
    if (target || IsStatic()) {
        WriteJsonAt(target, writer);
    }
}

void* FieldInfo::Address(const ObjectRef& obj) const {
    void* target = DeclaringPointer(obj);
    if (!target && !IsStatic()) {
        return nullptr;
    }
    return AddressAt(target);
}

void PropertyInfo::ThrowNoSetter() const { throw std::logic_error("Property " + Name() + " has no setter"); }

} // namespace kit
