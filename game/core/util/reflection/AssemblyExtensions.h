#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "kit/reflect/Reflection.h"

namespace Game::Core {

// Class and member queries by name over the type registry, in the shape the
// game's callers use: configuration start-up finds its section classes, the
// debug page reads and writes services' private switches, a few records reach
// a member by name. Every call in the game asks for all member kinds and no
// parent classes, hence the defaults. The lists are built on every call:
// start-up, tools and rare paths only, never per frame.
//
// Objects are given as kit::ObjectRef (kit::ObjectRef::Of(&service)); a null
// one gives empty lists, none and false.
class AssemblyExtensions {
public:
    using TypePredicate = kit::Reflection::TypePredicate;
    using FieldPredicate = kit::Reflection::FieldPredicate;
    using PropertyPredicate = kit::Reflection::PropertyPredicate;
    using MethodPredicate = kit::Reflection::MethodPredicate;
    static constexpr kit::BindingFlags AllMembers = kit::BindingFlags::All;

    // The bases from the direct one upward, stopping before the first that
    // fails the predicate.
    static std::vector<const kit::TypeInfo*> FindParentClasses(const kit::TypeInfo& type,
                                                               const TypePredicate& predicate = {});
    // Every registered class assignable to `parentClass`: itself, its
    // subclasses (abstract ones too) and, for an interface, its implementers;
    // callers wanting concrete classes filter them.
    static std::vector<const kit::TypeInfo*> FindChildClasses(const kit::TypeInfo& parentClass,
                                                              const TypePredicate& predicate = {});

    // With parent classes, a derived member hides a base member of the same
    // name; without, the class's own list as the registry has it.
    static std::vector<const kit::FieldInfo*> GetObjectFields(const kit::ObjectRef& obj,
                                                              kit::BindingFlags bindingFlags = AllMembers,
                                                              bool areParentClassesIncluded = false);
    static std::vector<const kit::FieldInfo*> GetObjectFields(const kit::ObjectRef& obj,
                                                              const FieldPredicate& predicate,
                                                              kit::BindingFlags bindingFlags = AllMembers,
                                                              bool areParentClassesIncluded = false);
    static std::vector<const kit::PropertyInfo*> GetObjectProperties(const kit::ObjectRef& obj,
                                                                     kit::BindingFlags bindingFlags = AllMembers,
                                                                     bool areParentClassesIncluded = false);
    static std::vector<const kit::PropertyInfo*> GetObjectProperties(const kit::ObjectRef& obj,
                                                                     const PropertyPredicate& predicate,
                                                                     kit::BindingFlags bindingFlags = AllMembers,
                                                                     bool areParentClassesIncluded = false);
    static const kit::FieldInfo* GetObjectField(const kit::ObjectRef& obj, std::string_view name,
                                                kit::BindingFlags bindingFlags = AllMembers,
                                                bool areParentClassesIncluded = false);
    static const kit::FieldInfo* GetObjectField(const kit::ObjectRef& obj, const FieldPredicate& predicate,
                                                kit::BindingFlags bindingFlags = AllMembers,
                                                bool areParentClassesIncluded = false);
    static const kit::PropertyInfo* GetObjectProperty(const kit::ObjectRef& obj, std::string_view name,
                                                      kit::BindingFlags bindingFlags = AllMembers,
                                                      bool areParentClassesIncluded = false);
    static const kit::PropertyInfo* GetObjectProperty(const kit::ObjectRef& obj, const PropertyPredicate& predicate,
                                                      kit::BindingFlags bindingFlags = AllMembers,
                                                      bool areParentClassesIncluded = false);

    // Methods; with parent classes only the first overload of a name is kept
    // unless duplicates are allowed.
    static std::vector<const kit::MethodInfo*> GetObjectMethods(const kit::ObjectRef& obj,
                                                                kit::BindingFlags bindingFlags = AllMembers,
                                                                bool areParentClassesIncluded = false,
                                                                bool allowDuplicateMethods = false);
    static std::vector<const kit::MethodInfo*> GetObjectMethods(const kit::ObjectRef& obj,
                                                                const MethodPredicate& predicate,
                                                                kit::BindingFlags bindingFlags = AllMembers,
                                                                bool areParentClassesIncluded = false,
                                                                bool allowDuplicateMethods = false);
    // The first method of that name (the first overload in registry order).
    static const kit::MethodInfo* GetObjectMethod(const kit::ObjectRef& obj, std::string_view name,
                                                  kit::BindingFlags bindingFlags = AllMembers,
                                                  bool areParentClassesIncluded = false);
    static const kit::MethodInfo* GetObjectMethod(const kit::ObjectRef& obj, const MethodPredicate& predicate,
                                                  kit::BindingFlags bindingFlags = AllMembers,
                                                  bool areParentClassesIncluded = false);

    // True when written. A value whose type is not exactly the member's (a
    // subclass, a number of another width) is refused and nothing is
    // written; an empty std::any writes the member type's default. Writing a
    // property without a setter throws std::logic_error.
    static bool SetField(const kit::ObjectRef& target, std::string_view name, const std::any& value,
                         kit::BindingFlags bindingFlags = AllMembers, bool areParentClassesIncluded = false);
    static bool SetField(const kit::ObjectRef& target, const FieldPredicate& predicate, const std::any& value,
                         kit::BindingFlags bindingFlags = AllMembers, bool areParentClassesIncluded = false);
    static bool SetProperty(const kit::ObjectRef& target, std::string_view name, const std::any& value,
                            kit::BindingFlags bindingFlags = AllMembers, bool areParentClassesIncluded = false);
    static bool SetProperty(const kit::ObjectRef& target, const PropertyPredicate& predicate, const std::any& value,
                            kit::BindingFlags bindingFlags = AllMembers, bool areParentClassesIncluded = false);
};

} // namespace Game::Core
