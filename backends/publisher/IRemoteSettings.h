#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/json/JsonCodec.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeOf.h"

namespace backends {

// The SDK's remote settings: the A/B variables of this run, by section (the
// simple name of the configuration class that holds them, "CustomKillSwitches")
// and field name ("SrDebugEnabled"). Empty until the SDK has started, and for a
// run whose start failed or whose fetch timed out.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    // A new object of the class whose public fields hold this run's values for
    // its section; fields without a value keep the class's initial values.
    // Null only for a class that cannot be created (abstract, no factory).
    virtual std::shared_ptr<void> GetItem(const kit::TypeInfo& type) const = 0;
    template <class T> std::shared_ptr<T> GetItem() const {
        return std::static_pointer_cast<T>(GetItem(kit::TypeOf<T>()));
    }

    // One variable as JSON; missing when the run has no value for it.
    virtual kit::JsonValue FindVariable(std::string_view section, std::string_view field) const = 0;
    virtual std::vector<std::string> Sections() const = 0;

    // One variable read as T with the JSON layer's checked rules; nothing when
    // it is absent or does not fit T (that case is logged).
    template <class T> std::optional<T> GetVariable(std::string_view section, std::string_view field) const {
        kit::JsonValue value = FindVariable(section, field);
        if (!value) {
            return std::nullopt;
        }
        kit::JsonReadContext ctx("remote settings " + std::string(section) + "." + std::string(field));
        T result{};
        kit::JsonCodec::Read(value, result, ctx);
        if (ctx.ErrorCount() > 0) {
            return std::nullopt;
        }
        return result;
    }
};

} // namespace backends
