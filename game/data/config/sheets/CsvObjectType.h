#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "kit/core/TypeName.h"
#include "kit/json/JsonCodec.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion {

// The type a sheet converts into: whether it is a list (then the data rows
// are list items), and how the JSON tree is read into a new object of it.
// Made from the C++ type: CsvObjectType::Of<std::vector<RewardRow>>().
class CsvObjectType {
public:
    using Reader = std::function<std::shared_ptr<void>(const kit::JsonValue&, kit::JsonReadContext&)>;

    template <class T> static CsvObjectType Of() {
        Reader reader = [](const kit::JsonValue& json, kit::JsonReadContext& ctx) -> std::shared_ptr<void> {
            auto value = std::make_shared<T>();
            kit::JsonCodec::Read(json, *value, ctx);
            return value;
        };
        return CsvObjectType(typeid(T), kit::ReadableTypeName(typeid(T)), kit::json_detail::IsVector<T>::value,
                             std::move(reader));
    }

    std::type_index CppType() const { return _type; }
    const std::string& Name() const { return _name; }
    bool IsList() const { return _isList; }
    // A new object read from the tree; errors go to ctx.
    std::shared_ptr<void> Read(const kit::JsonValue& json, kit::JsonReadContext& ctx) const {
        return _reader(json, ctx);
    }

private:
    CsvObjectType(std::type_index type, std::string name, bool isList, Reader reader)
        : _type(type), _name(std::move(name)), _isList(isList), _reader(std::move(reader)) {}

    std::type_index _type;
    std::string _name;
    bool _isList;
    Reader _reader;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig::Conversion
