#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "kit/reflect/Reflection.h"

namespace Game::Core {

// Type questions over the registry: generic classes, member types and values,
// and lookups of registered classes.
class ReflectionUtil {
public:
    // Whether the class or one of its bases is an instance of the generic
    // definition (interfaces are not consulted).
    static bool IsSubclassOfRawGeneric(const kit::TypeInfo& genericDefinition, const kit::TypeInfo& type);
    // The first type argument of the first generic class on the base chain,
    // the class itself first.
    static std::optional<std::type_index> GetGenericType(const kit::TypeInfo& type);
    // Fields and properties only; anything else (also null) throws
    // std::invalid_argument "Only fields or properties allowed".
    static std::type_index GetTypeFromMember(const kit::MemberInfo* member);
    static std::any GetValueFromMember(const kit::ObjectRef& obj, const kit::MemberInfo* member);
    static std::vector<const kit::TypeInfo*> GetAllTypes(const kit::Reflection::TypePredicate& predicate = {});
    // The type itself, its subclasses and implementers, abstract ones included.
    static std::vector<const kit::TypeInfo*> GetAllTypesAssignableFrom(const kit::TypeInfo& type);
    static const kit::TypeInfo* GetTypeByFullName(std::string_view fullName);
};

} // namespace Game::Core
