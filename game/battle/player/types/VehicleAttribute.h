#pragma once

#include <memory>
#include <vector>

#include "game/battle/player/types/VehicleAttributeType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The base of a vehicle's special attributes: polymorphic records named in
// JSON by their "type", the kind's exact name or its number. Read through the
// converter below, which builds the kind's class; a kind without one
// (Unidentified, DamageReduction) leaves the entry as it was, none for a new
// one, and so does a "type" that names no kind (said in the log).
class VehicleAttribute {
public:
    static constexpr const char* TypeKey = "type";

    virtual ~VehicleAttribute() = default;
    virtual VehicleAttributeType AttributeType() const = 0;

    static void Describe(kit::TypeBuilder<VehicleAttribute>& type);

protected:
    VehicleAttribute() = default;
    VehicleAttribute(const VehicleAttribute&) = default;
    VehicleAttribute& operator=(const VehicleAttribute&) = default;
};

// A vehicle's attribute list: shared, not copied, when one vehicle's data
// takes another's; none is not the same as empty.
using VehicleAttributeList = std::shared_ptr<std::vector<std::shared_ptr<VehicleAttribute>>>;

} // namespace Game::Player

namespace kit {
class JsonReadContext;
class JsonValue;
class JsonWriter;
template <class T> struct JsonConverter;
} // namespace kit

// Every field and list of attributes reads through it; declared here so that
// every file that maps one sees it.
template <> struct kit::JsonConverter<std::shared_ptr<Game::Player::VehicleAttribute>> {
    using Pointer = std::shared_ptr<Game::Player::VehicleAttribute>;
    // The attribute's own mapping, its "type" included; null for none.
    static void Write(JsonWriter& writer, const Pointer& value);
    static void Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx);
    static bool IsNull(const Pointer& value) { return !value; }
};
