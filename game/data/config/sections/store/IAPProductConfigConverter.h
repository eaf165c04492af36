#pragma once

#include <memory>

#include "kit/json/JsonFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

class IAPProductConfig;

// Reads a product object as an IAPPackConfig when it has the key
// "pack_type", else as a plain IAPProductConfig, each by its own mapping.
// Writing is left to the products' own mapping.
class IAPProductConfigConverter {
public:
    static constexpr bool CanWrite = false;

    // A new product; `existing` when the value is no object (after a read error).
    static std::shared_ptr<IAPProductConfig>
    ReadJson(const kit::JsonValue& json, std::shared_ptr<IAPProductConfig> existing, kit::JsonReadContext& ctx);
};

} // namespace Pellan::PellanKeltaIntegration::Load
