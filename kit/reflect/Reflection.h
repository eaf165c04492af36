#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "kit/reflect/TypeInfo.h"

namespace kit {

// The by-name queries over the registry, in the orders the game relies on:
// classes in registry order, members in declaration order. They build new
// lists on every call; keep them out of per-frame code.
class Reflection {
public:
    using TypePredicate = std::function<bool(const TypeInfo&)>;
    using FieldPredicate = std::function<bool(const FieldInfo&)>;
    using PropertyPredicate = std::function<bool(const PropertyInfo&)>;
    using MethodPredicate = std::function<bool(const MethodInfo&)>;

    // The bases from the direct base upward, stopping before the first that
    // fails the predicate.
    static std::vector<const TypeInfo*> FindParentClasses(const TypeInfo& type, const TypePredicate& predicate = {});
    // Every registered class assignable to parent (parent itself, abstract
    // classes and interface implementers included) that passes the predicate.
    static std::vector<const TypeInfo*> FindChildClasses(const TypeInfo& parent, const TypePredicate& predicate = {});
    static std::vector<const TypeInfo*> GetAllTypes(const TypePredicate& predicate = {});
    static std::vector<const TypeInfo*> GetAllTypesAssignableFrom(const TypeInfo& type);
    static const TypeInfo* GetTypeByFullName(std::string_view fullName);

    // Whether the class or a base is an instance of the definition (or is it).
    static bool IsSubclassOfRawGeneric(const TypeInfo& definition, const TypeInfo& type);
    // The first type argument of the first generic class on the chain.
    static std::optional<std::type_index> GetGenericType(const TypeInfo& type);

    // Members of an object's run-time class. Without parents: the class's own
    // list (its members and its bases' non-private instance members) as is.
    // With parents: that list, then each base's list, a name kept only the
    // first time (for methods only when duplicates are not allowed), so a
    // derived member hides a base member of the same name.
    static std::vector<const FieldInfo*> GetObjectFields(const ObjectRef& obj, BindingFlags flags, bool includeParents,
                                                         const FieldPredicate& predicate = {});
    static std::vector<const PropertyInfo*> GetObjectProperties(const ObjectRef& obj, BindingFlags flags,
                                                                bool includeParents,
                                                                const PropertyPredicate& predicate = {});
    static std::vector<const MethodInfo*> GetObjectMethods(const ObjectRef& obj, BindingFlags flags,
                                                           bool includeParents, bool allowDuplicateMethods,
                                                           const MethodPredicate& predicate = {});
    // The first match by exact (case-sensitive) name, or null.
    static const FieldInfo* GetObjectField(const ObjectRef& obj, std::string_view name, BindingFlags flags,
                                           bool includeParents);
    static const PropertyInfo* GetObjectProperty(const ObjectRef& obj, std::string_view name, BindingFlags flags,
                                                 bool includeParents);
    static const MethodInfo* GetObjectMethod(const ObjectRef& obj, std::string_view name, BindingFlags flags,
                                             bool includeParents);

    // False when there is no such member or the value's type is not exactly
    // the member's; a null (empty) value writes the member's default. A
    // property without a setter throws std::logic_error.
    static bool SetField(const ObjectRef& obj, std::string_view name, const std::any& value, BindingFlags flags,
                         bool includeParents);
    static bool SetProperty(const ObjectRef& obj, std::string_view name, const std::any& value, BindingFlags flags,
                            bool includeParents);

    // Fields and properties only: anything else (a method, null) throws
    // std::invalid_argument "Only fields or properties allowed".
    static std::type_index GetTypeFromMember(const MemberInfo* member);
    static std::any GetValueFromMember(const ObjectRef& obj, const MemberInfo* member);
};

} // namespace kit
