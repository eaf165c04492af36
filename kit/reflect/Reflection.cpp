/*
 * Answers queries about described classes by walking base chains or scanning the type registry.
 * The member queries share one template, ObjectMembers, which gathers the lists of an object's
 * run-time class and, on request, of its bases. The lookups by name are those same queries with a
 * name predicate, taking the first result, and the setters build on the lookups. Nothing is cached
 * here, so the cost of a lookup grows with the number of members on the chain.
 */
#include "kit/reflect/Reflection.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "kit/reflect/TypeRegistry.h"

namespace kit {
namespace {

// Collects members in three steps: own returns a class's list already filtered by the binding
// flags, dedupe drops repeated names, and the predicate has the last word. A member outside the
// flags therefore never hides a base member. A null object gives an empty list.
template <class M, class Own, class Predicate>
std::vector<const M*> ObjectMembers(const ObjectRef& obj, bool includeParents, bool dedupe, Own own,
                                    const Predicate& predicate) {
    std::vector<const M*> result;
    if (obj.IsNull()) {
        return result;
    }
    const TypeInfo* type = obj.Type();
    // An empty std::function would throw if called, so having no predicate has to mean keep
    // everything.
    auto keep = [&](const M* member) { return !predicate || predicate(*member); };
    // Without parents dedupe has no effect: overloads and hidden base members in the class's own
    // list all stay.
    if (!includeParents) {
        for (const M* member : own(*type)) {
            if (keep(member)) {
                result.push_back(member);
            }
        }
        return result;
    }
    std::unordered_set<std::string> names;
    for (const TypeInfo* c = type; c; c = c->Base()) {
        for (const M* member : own(*c)) {
            // The name is recorded before the predicate runs, so a derived member that the
            // predicate rejects still hides a base member of the same name. Each base's list also
            // repeats members the derived list already carried, and this check removes those too.
            if (dedupe && !names.insert(member->Name()).second) {
                continue;
            }
            if (keep(member)) {
                result.push_back(member);
            }
        }
    }
    return result;
}

} // namespace

std::vector<const TypeInfo*> Reflection::FindParentClasses(const TypeInfo& type, const TypePredicate& predicate) {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* base = type.Base(); base; base = base->Base()) {
        // Stops the walk instead of skipping: for a chain A, B, C where B fails, the result is A
        // alone even if C would pass.
        if (predicate && !predicate(*base)) {
            break;
        }
        result.push_back(base);
    }
    return result;
}

std::vector<const TypeInfo*> Reflection::FindChildClasses(const TypeInfo& parent, const TypePredicate& predicate) {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (type->IsAssignableTo(parent) && (!predicate || predicate(*type))) {
            result.push_back(type);
        }
    }
    return result;
}

std::vector<const TypeInfo*> Reflection::GetAllTypes(const TypePredicate& predicate) {
    std::vector<const TypeInfo*> result;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (!predicate || predicate(*type)) {
            result.push_back(type);
        }
    }
    return result;
}

std::vector<const TypeInfo*> Reflection::GetAllTypesAssignableFrom(const TypeInfo& type) {
    return FindChildClasses(type);
}

const TypeInfo* Reflection::GetTypeByFullName(std::string_view fullName) {
    return TypeRegistry::FindByFullName(fullName);
}

bool Reflection::IsSubclassOfRawGeneric(const TypeInfo& definition, const TypeInfo& type) {
    for (const TypeInfo* c = &type; c; c = c->Base()) {
        // An instance of a generic class is compared by its definition, any other class by itself.
        // The comparison is by address, so it relies on one TypeInfo object per class.
        const TypeInfo* compared = c->IsGeneric() ? c->GenericDefinition() : c;
        if (compared == &definition) {
            return true;
        }
    }
    return false;
}

std::optional<std::type_index> Reflection::GetGenericType(const TypeInfo& type) {
    for (const TypeInfo* c = &type; c; c = c->Base()) {
        // A generic class without recorded arguments is passed over and the search goes on to its
        // base.
        if (c->IsGeneric() && !c->GenericArguments().empty()) {
            return c->GenericArguments().front();
        }
    }
    return std::nullopt;
}

std::vector<const FieldInfo*> Reflection::GetObjectFields(const ObjectRef& obj, BindingFlags flags,
                                                          bool includeParents, const FieldPredicate& predicate) {
    return ObjectMembers<FieldInfo>(
        obj, includeParents, true, [flags](const TypeInfo& t) { return t.GetFields(flags); }, predicate);
}

std::vector<const PropertyInfo*> Reflection::GetObjectProperties(const ObjectRef& obj, BindingFlags flags,
                                                                 bool includeParents,
                                                                 const PropertyPredicate& predicate) {
    return ObjectMembers<PropertyInfo>(
        obj, includeParents, true, [flags](const TypeInfo& t) { return t.GetProperties(flags); }, predicate);
}

std::vector<const MethodInfo*> Reflection::GetObjectMethods(const ObjectRef& obj, BindingFlags flags,
                                                            bool includeParents, bool allowDuplicateMethods,
                                                            const MethodPredicate& predicate) {
    // The flag is inverted on the way in, as the template asks whether to drop repeats.
    return ObjectMembers<MethodInfo>(
        obj, includeParents, !allowDuplicateMethods, [flags](const TypeInfo& t) { return t.GetMethods(flags); },
        predicate);
}

const FieldInfo* Reflection::GetObjectField(const ObjectRef& obj, std::string_view name, BindingFlags flags,
                                            bool includeParents) {
    auto fields = GetObjectFields(obj, flags, includeParents, [&](const FieldInfo& f) { return f.Name() == name; });
    return fields.empty() ? nullptr : fields.front();
}

const PropertyInfo* Reflection::GetObjectProperty(const ObjectRef& obj, std::string_view name, BindingFlags flags,
                                                  bool includeParents) {
    auto properties =
        GetObjectProperties(obj, flags, includeParents, [&](const PropertyInfo& p) { return p.Name() == name; });
    return properties.empty() ? nullptr : properties.front();
}

const MethodInfo* Reflection::GetObjectMethod(const ObjectRef& obj, std::string_view name, BindingFlags flags,
                                              bool includeParents) {
    // Dropping repeats leaves the first overload of the most derived class that has the name.
    // Overloads can't be chosen by parameters here.
    auto methods =
        GetObjectMethods(obj, flags, includeParents, false, [&](const MethodInfo& m) { return m.Name() == name; });
    return methods.empty() ? nullptr : methods.front();
}

bool Reflection::SetField(const ObjectRef& obj, std::string_view name, const std::any& value, BindingFlags flags,
                          bool includeParents) {
    const FieldInfo* field = GetObjectField(obj, name, flags, includeParents);
    // Only the first field of that name is tried; if its type refuses the value, a hidden base
    // field is not tried instead.
    return field && field->SetValue(obj, value);
}

bool Reflection::SetProperty(const ObjectRef& obj, std::string_view name, const std::any& value, BindingFlags flags,
                             bool includeParents) {
    const PropertyInfo* property = GetObjectProperty(obj, name, flags, includeParents);
    if (!property) {
        return false;
    }
    // Refuses a wrong type before the setter matters: for an int property without a setter, a
    // float gives false, while an int goes on and throws.
    if (value.has_value() && value.type() != property->ValueType()) {
        return false;
    }
    return property->SetValue(obj, value);
}

std::type_index Reflection::GetTypeFromMember(const MemberInfo* member) {
    if (!member || member->Kind() == MemberKind::Method) {
        throw std::invalid_argument("Only fields or properties allowed");
    }
    // The cast is unchecked and relies on the test above, which leaves only the kinds Field and
    // Property.
    return static_cast<const DataMemberInfo*>(member)->ValueType();
}

std::any Reflection::GetValueFromMember(const ObjectRef& obj, const MemberInfo* member) {
    if (!member || member->Kind() == MemberKind::Method) {
        throw std::invalid_argument("Only fields or properties allowed");
    }
    return static_cast<const DataMemberInfo*>(member)->GetValue(obj);
}

} // namespace kit
