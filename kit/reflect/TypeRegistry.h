#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeInfo.h"

namespace kit {

// The process-wide list of described classes and enums. Classes join it the
// first time TypeOf<T>() is asked for them (a class's Describe names its
// base, so bases join with it); the order of joining is the registry order
// that the queries report, bases before the classes that named them. Classes
// that are only ever found by name (configuration sections, polymorphic
// records) must be registered up front with kit::RegisterTypes<...>() in the
// owning module's start-up, or KIT_REGISTER_TYPE in their .cpp.
//
// Main thread only, like the rest of kit; registration from static
// initialisers is fine because nothing else runs then.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::type_index type);
    // The first registered class with that full name.
    static const TypeInfo* FindByFullName(std::string_view fullName);
    static const std::vector<const TypeInfo*>& All();
    // A generic class definition by its full name ("Kit.ReactiveProperty`1"),
    // created on first request. Definitions are not listed in All().
    static const TypeInfo& GenericDefinition(std::string_view fullName);

    static const EnumInfo* FindEnum(std::type_index type);
    static const EnumInfo* FindEnumByFullName(std::string_view fullName);

    // "game::data::CurrencyData" as "game.data.CurrencyData": the default full
    // name of a class that does not give one.
    static std::string DefaultFullName(const std::type_info& type);
    // A readable C++ name for messages.
    static std::string CppTypeName(const std::type_info& type);

    // Used by TypeOf and EnumOf. Begin returns the entry for the type,
    // creating it when it is new (created says which); Complete lists it.
    static TypeInfo& Begin(const std::type_info& type, bool& created);
    static void Complete(TypeInfo& info);
    static EnumInfo& BeginEnum(const std::type_info& type, bool isSigned, int64_t min, uint64_t max, bool& created);
    static void CompleteEnum(EnumInfo& info);
};

} // namespace kit
