/*
 * Picks and creates the converter for a sheet field, and offers small helpers for type names and
 * text. GetConverterType makes the choice, and both GetConverter and HasCustomConverter build on
 * it, so they agree about a field.
 */
#include "game/data/config/sheets/ConversionUtil.h"

#include <stdexcept>

#include "game/data/config/sheets/CsvConverterAttribute.h"
#include "game/data/config/sheets/CsvConverterBase.h"
#include "game/data/config/sheets/DefaultCsvConverter.h"
#include "kit/reflect/DataMemberInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

const kit::TypeInfo& ConversionUtil::GetConverterType(const kit::FieldInfo& field) {
    const auto* attribute = field.GetAttribute<CsvConverterAttribute>();
    const kit::TypeInfo& base = kit::TypeOf<CsvConverterBase>();
    // An attribute that names no type, or one not derived from CsvConverterBase, falls back to the
    // default converter without an error.
    if (attribute && attribute->ConverterType && attribute->ConverterType->IsSubclassOf(base)) {
        return *attribute->ConverterType;
    }
    return kit::TypeOf<DefaultCsvConverter>();
}

std::unique_ptr<CsvConverterBase> ConversionUtil::GetConverter(const kit::FieldInfo& field) {
    const kit::TypeInfo& type = GetConverterType(field);
    void* raw = type.CreateRaw();
    if (!raw) {
        throw std::runtime_error("The sheet converter " + type.FullName() + " cannot be created");
    }
    // The base part may lie at another address than the object itself, and a static_cast from
    // void* cannot adjust for that, so the reflection cast has to come first.
    void* base = type.CastTo(raw, kit::TypeOf<CsvConverterBase>());
    return std::unique_ptr<CsvConverterBase>(static_cast<CsvConverterBase*>(base));
}

bool ConversionUtil::HasCustomConverter(const kit::FieldInfo& field) {
    // Compares addresses, which relies on one TypeInfo object per type. A field whose attribute
    // names DefaultCsvConverter itself counts as not custom.
    return &GetConverterType(field) != &kit::TypeOf<DefaultCsvConverter>();
}

std::optional<std::type_index> ConversionUtil::GetType(std::string_view typeName) {
    // Names match exactly, so "Int" or "int " gives no type.
    if (typeName == "int") {
        return std::type_index(typeid(int32_t));
    }
    if (typeName == "bool") {
        return std::type_index(typeid(bool));
    }
    if (typeName == "float") {
        return std::type_index(typeid(float));
    }
    if (typeName == "string") {
        return std::type_index(typeid(std::string));
    }
    return std::nullopt;
}

std::string ConversionUtil::ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    // find() reports an empty search at position 0, which would put the replacement in front of
    // the text; it is treated as not found instead.
    const size_t at = search.empty() ? std::string_view::npos : text.find(search);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size() - search.size() + replace.size());
    // For "a_b_a" with "a" replaced by "xy", the match is at 0: nothing before it, then "xy", then
    // "_b_a", giving "xy_b_a" in the 5 - 1 + 2 = 6 bytes reserved.
    result.append(text.substr(0, at)).append(replace).append(text.substr(at + search.size()));
    return result;
}

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
