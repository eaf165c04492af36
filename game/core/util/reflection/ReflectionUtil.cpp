/*
 * Passes each question unchanged to the kit::Reflection function of the same name. It keeps no
 * state and catches nothing, so results and exceptions are those of that layer.
 */
#include "game/core/util/reflection/ReflectionUtil.h"

namespace Game::Core {

bool ReflectionUtil::IsSubclassOfRawGeneric(const kit::TypeInfo& genericDefinition, const kit::TypeInfo& type) {
    return kit::Reflection::IsSubclassOfRawGeneric(genericDefinition, type);
}

std::optional<std::type_index> ReflectionUtil::GetGenericType(const kit::TypeInfo& type) {
    return kit::Reflection::GetGenericType(type);
}

std::type_index ReflectionUtil::GetTypeFromMember(const kit::MemberInfo* member) {
    return kit::Reflection::GetTypeFromMember(member);
}

// The value comes back as std::any, so the caller needs the exact type to take it out;
// GetTypeFromMember tells which one.
std::any ReflectionUtil::GetValueFromMember(const kit::ObjectRef& obj, const kit::MemberInfo* member) {
    return kit::Reflection::GetValueFromMember(obj, member);
}

std::vector<const kit::TypeInfo*> ReflectionUtil::GetAllTypes(const kit::Reflection::TypePredicate& predicate) {
    return kit::Reflection::GetAllTypes(predicate);
}

std::vector<const kit::TypeInfo*> ReflectionUtil::GetAllTypesAssignableFrom(const kit::TypeInfo& type) {
    return kit::Reflection::GetAllTypesAssignableFrom(type);
}

// The pointer is returned unchecked; test it before use.
const kit::TypeInfo* ReflectionUtil::GetTypeByFullName(std::string_view fullName) {
    return kit::Reflection::GetTypeByFullName(fullName);
}

} // namespace Game::Core
