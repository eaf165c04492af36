#include "game/core/util/reflection/AssemblyExtensions.h"

#include "kit/reflect/TypeInfo.h"

namespace Game::Core {
namespace {

// The exact-type rule of the setters, for fields and properties alike.
bool Write(const kit::DataMemberInfo* member, const kit::ObjectRef& target, const std::any& value) {
    if (!member) {
        return false;
    }
    if (value.has_value() && value.type() != member->ValueType()) {
        return false;
    }
    return member->SetValue(target, value);
}

template <class M> const M* First(const std::vector<const M*>& members) {
    return members.empty() ? nullptr : members.front();
}

} // namespace

std::vector<const kit::TypeInfo*> AssemblyExtensions::FindParentClasses(const kit::TypeInfo& type,
                                                                        const TypePredicate& predicate) {
    return kit::Reflection::FindParentClasses(type, predicate);
}

std::vector<const kit::TypeInfo*> AssemblyExtensions::FindChildClasses(const kit::TypeInfo& parentClass,
                                                                       const TypePredicate& predicate) {
    return kit::Reflection::FindChildClasses(parentClass, predicate);
}

std::vector<const kit::FieldInfo*> AssemblyExtensions::GetObjectFields(const kit::ObjectRef& obj,
                                                                       kit::BindingFlags bindingFlags,
                                                                       bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectFields(obj, bindingFlags, areParentClassesIncluded);
}

std::vector<const kit::FieldInfo*> AssemblyExtensions::GetObjectFields(const kit::ObjectRef& obj,
                                                                       const FieldPredicate& predicate,
                                                                       kit::BindingFlags bindingFlags,
                                                                       bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectFields(obj, bindingFlags, areParentClassesIncluded, predicate);
}

std::vector<const kit::PropertyInfo*> AssemblyExtensions::GetObjectProperties(const kit::ObjectRef& obj,
                                                                              kit::BindingFlags bindingFlags,
                                                                              bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectProperties(obj, bindingFlags, areParentClassesIncluded);
}

std::vector<const kit::PropertyInfo*> AssemblyExtensions::GetObjectProperties(const kit::ObjectRef& obj,
                                                                              const PropertyPredicate& predicate,
                                                                              kit::BindingFlags bindingFlags,
                                                                              bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectProperties(obj, bindingFlags, areParentClassesIncluded, predicate);
}

const kit::FieldInfo* AssemblyExtensions::GetObjectField(const kit::ObjectRef& obj, std::string_view name,
                                                         kit::BindingFlags bindingFlags,
                                                         bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectField(obj, name, bindingFlags, areParentClassesIncluded);
}

const kit::FieldInfo* AssemblyExtensions::GetObjectField(const kit::ObjectRef& obj, const FieldPredicate& predicate,
                                                         kit::BindingFlags bindingFlags,
                                                         bool areParentClassesIncluded) {
    return First(GetObjectFields(obj, predicate, bindingFlags, areParentClassesIncluded));
}

const kit::PropertyInfo* AssemblyExtensions::GetObjectProperty(const kit::ObjectRef& obj, std::string_view name,
                                                               kit::BindingFlags bindingFlags,
                                                               bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectProperty(obj, name, bindingFlags, areParentClassesIncluded);
}

const kit::PropertyInfo* AssemblyExtensions::GetObjectProperty(const kit::ObjectRef& obj,
                                                               const PropertyPredicate& predicate,
                                                               kit::BindingFlags bindingFlags,
                                                               bool areParentClassesIncluded) {
    return First(GetObjectProperties(obj, predicate, bindingFlags, areParentClassesIncluded));
}

std::vector<const kit::MethodInfo*> AssemblyExtensions::GetObjectMethods(const kit::ObjectRef& obj,
                                                                         kit::BindingFlags bindingFlags,
                                                                         bool areParentClassesIncluded,
                                                                         bool allowDuplicateMethods) {
    return kit::Reflection::GetObjectMethods(obj, bindingFlags, areParentClassesIncluded, allowDuplicateMethods);
}

std::vector<const kit::MethodInfo*> AssemblyExtensions::GetObjectMethods(const kit::ObjectRef& obj,
                                                                         const MethodPredicate& predicate,
                                                                         kit::BindingFlags bindingFlags,
                                                                         bool areParentClassesIncluded,
                                                                         bool allowDuplicateMethods) {
    return kit::Reflection::GetObjectMethods(obj, bindingFlags, areParentClassesIncluded, allowDuplicateMethods,
                                             predicate);
}

const kit::MethodInfo* AssemblyExtensions::GetObjectMethod(const kit::ObjectRef& obj, std::string_view name,
                                                           kit::BindingFlags bindingFlags,
                                                           bool areParentClassesIncluded) {
    return kit::Reflection::GetObjectMethod(obj, name, bindingFlags, areParentClassesIncluded);
}

const kit::MethodInfo* AssemblyExtensions::GetObjectMethod(const kit::ObjectRef& obj, const MethodPredicate& predicate,
                                                           kit::BindingFlags bindingFlags,
                                                           bool areParentClassesIncluded) {
    return First(GetObjectMethods(obj, predicate, bindingFlags, areParentClassesIncluded, false));
}

bool AssemblyExtensions::SetField(const kit::ObjectRef& target, std::string_view name, const std::any& value,
                                  kit::BindingFlags bindingFlags, bool areParentClassesIncluded) {
    return Write(GetObjectField(target, name, bindingFlags, areParentClassesIncluded), target, value);
}

bool AssemblyExtensions::SetField(const kit::ObjectRef& target, const FieldPredicate& predicate, const std::any& value,
                                  kit::BindingFlags bindingFlags, bool areParentClassesIncluded) {
    return Write(GetObjectField(target, predicate, bindingFlags, areParentClassesIncluded), target, value);
}

bool AssemblyExtensions::SetProperty(const kit::ObjectRef& target, std::string_view name, const std::any& value,
                                     kit::BindingFlags bindingFlags, bool areParentClassesIncluded) {
    return Write(GetObjectProperty(target, name, bindingFlags, areParentClassesIncluded), target, value);
}

bool AssemblyExtensions::SetProperty(const kit::ObjectRef& target, const PropertyPredicate& predicate,
                                     const std::any& value, kit::BindingFlags bindingFlags,
                                     bool areParentClassesIncluded) {
    return Write(GetObjectProperty(target, predicate, bindingFlags, areParentClassesIncluded), target, value);
}

} // namespace Game::Core
