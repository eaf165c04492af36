#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

class CsvConverterBase;

// The small steps the sheet converters share.
class ConversionUtil {
public:
    // The converter class a typed field names with its CsvConverterAttribute,
    // else DefaultCsvConverter.
    static const kit::TypeInfo& GetConverterType(const kit::FieldInfo& field);
    // A new converter of that class.
    static std::unique_ptr<CsvConverterBase> GetConverter(const kit::FieldInfo& field);
    static bool HasCustomConverter(const kit::FieldInfo& field);

    // The value type a types-row cell names: "int" a 32-bit integer, "bool",
    // "float" a single-precision float, "string" a text; none for anything else.
    static std::optional<std::type_index> GetType(std::string_view typeName);

    // The elements at the listed positions, in the order they had; positions
    // past the end are skipped.
    template <class T>
    static std::vector<T> GetElementsAtIndices(const std::vector<T>& elements, const std::vector<size_t>& indices) {
        std::vector<T> picked;
        picked.reserve(indices.size());
        for (size_t index : indices) {
            if (index < elements.size()) {
                picked.push_back(elements[index]);
            }
        }
        return picked;
    }

    // The text with its first occurrence of `search` replaced (compared byte
    // for byte, whatever the device's language); unchanged without one.
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
