#include "game/battle/player/types/VehicleAttribute.h"

#include <memory>
#include <optional>
#include <string>

#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/core/util/reflection/EnumUtils.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonValue.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {
namespace {

// "type" as the kind's exact name, or its number written as a number or as
// a text.
std::optional<VehicleAttributeType> KindOf(const kit::JsonValue& value) {
    std::string text;
    switch (value.Kind()) {
    case kit::JsonKind::String:
        text = value.GetString();
        break;
    case kit::JsonKind::Integer:
        text = std::to_string(value.GetInt());
        break;
    case kit::JsonKind::Unsigned:
        text = std::to_string(value.GetUInt());
        break;
    default:
        return std::nullopt;
    }
    return Core::EnumUtils::TryParse<VehicleAttributeType>(text, false);
}

} // namespace

void VehicleAttribute::Describe(kit::TypeBuilder<VehicleAttribute>& type) {
    type.Name("Game.Player.VehicleAttribute").Abstract();
}

} // namespace Game::Player

namespace kit {

using AttributePointerConverter = JsonConverter<std::shared_ptr<Game::Player::VehicleAttribute>>;

void AttributePointerConverter::Write(JsonWriter& writer, const Pointer& value) {
    if (!value) {
        writer.Null();
        return;
    }
    ObjectRef ref = ObjectRef::Of(value.get());
    JsonRecordCodec::Write(writer, *ref.Type(), ref.Ptr());
}

void AttributePointerConverter::Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx) {
    using Game::Player::VehicleAttributeType;
    if (json.IsNull()) {
        value = nullptr;
        return;
    }
    if (!json.IsObject()) {
        ctx.Error("A vehicle attribute is not an object: " + json.Preview());
        return;
    }
    // A kind that cannot be read, or one without a class, keeps what was
    // there: none for a new entry.
    const std::optional<VehicleAttributeType> kind = Game::Player::KindOf(json.FindExact("type"));
    if (!kind || *kind == VehicleAttributeType::Unidentified || *kind == VehicleAttributeType::DamageReduction) {
        return;
    }
    if (*kind == VehicleAttributeType::ExtraAmmunition) {
        auto attribute = std::make_shared<Game::Player::ExtraAmmunitionAttribute>();
        JsonCodec::Read(json, *attribute, ctx);
        value = std::move(attribute);
        return;
    }
    kit::Log::Error("The vehicle attribute " +
                    kit::EnumOf<VehicleAttributeType>().ToText(static_cast<uint64_t>(*kind)) +
                    " is not built yet; the vehicle goes without it");
}

} // namespace kit
