/*
 * Picks the class of a product from the JSON object before reading it: null gives no product, a
 * non-object is reported and leaves the existing one, and an object goes to ReadAs for the chosen
 * class.
 */
#include "game/data/config/sections/store/IAPProductConfigConverter.h"

#include "game/data/config/sections/store/IAPPackConfig.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// Starts from a new T, so keys absent from the JSON leave that class's defaults, not the old
// product's values.
template <class T> std::shared_ptr<IAPProductConfig> ReadAs(const kit::JsonValue& json, kit::JsonReadContext& ctx) {
    auto product = std::make_shared<T>();
    kit::JsonRecordCodec::Read(json, kit::TypeOf<T>(), product.get(), ctx);
    return product;
}

} // namespace

std::shared_ptr<IAPProductConfig> IAPProductConfigConverter::ReadJson(const kit::JsonValue& json,
                                                                      std::shared_ptr<IAPProductConfig> existing,
                                                                      kit::JsonReadContext& ctx) {
    if (json.IsNull()) {
        return nullptr;
    }
    if (!json.IsObject()) {
        ctx.Error("A store product is not an object: " + json.Preview());
        return existing;
    }
    // The key's presence decides, not its value: "pack_type": 0 is still a pack.
    if (json.FindExact(IAPPackConfig::PackTypeKey)) {
        return ReadAs<IAPPackConfig>(json, ctx);
    }
    return ReadAs<IAPProductConfig>(json, ctx);
}

} // namespace Pellan::PellanKeltaIntegration::Load
