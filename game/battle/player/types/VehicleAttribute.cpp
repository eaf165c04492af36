#include "game/battle/player/types/VehicleAttribute.h"

#include <memory>
#include <optional>
#include <string>

#include "game/battle/player/types/AbilityAttribute.h"
#include "game/battle/player/types/ExperienceGainAttribute.h"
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

template <class T>
std::shared_ptr<VehicleAttribute> ReadAs(const kit::JsonValue& json, kit::JsonReadContext& ctx) {
    auto attribute = std::make_shared<T>();
    // The class's own mapping, "type" included, which it only writes.
    kit::JsonCodec::Read(json, *attribute, ctx);
    return attribute;
}

// The attribute of its kind's class; none for a kind without one.
std::shared_ptr<VehicleAttribute> ReadKind(VehicleAttributeType kind, const kit::JsonValue& json,
                                           kit::JsonReadContext& ctx) {
    switch (kind) {
    case VehicleAttributeType::ExtraAmmunition:
        return ReadAs<ExtraAmmunitionAttribute>(json, ctx);
    case VehicleAttributeType::XpGain:
        return ReadAs<ExperienceGainAttribute>(json, ctx);
    case VehicleAttributeType::Ramming:
        return ReadAs<RammingAttribute>(json, ctx);
    case VehicleAttributeType::Diving:
        return ReadAs<DivingAttribute>(json, ctx);
    case VehicleAttributeType::Charm:
        return ReadAs<CharmAttribute>(json, ctx);
    case VehicleAttributeType::RocketBarrage:
        return ReadAs<RocketBarrageAttribute>(json, ctx);
    case VehicleAttributeType::Zeppelin:
        return ReadAs<ZeppelinAttribute>(json, ctx);
    case VehicleAttributeType::Unidentified:
    case VehicleAttributeType::DamageReduction:
        break;
    }
    return nullptr;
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
    // A kind that cannot be read, or one without a class (Unidentified,
    // DamageReduction), keeps what was there: none for a new entry.
    const kit::JsonValue& typeMember = json.FindExact(Game::Player::VehicleAttribute::TypeKey);
    const std::optional<VehicleAttributeType> kind = Game::Player::KindOf(typeMember);
    if (!kind) {
        // Said, but not a read error: the rest of the vehicle's record (and
        // of the configuration that carries it) stays good.
        kit::Log::Error("The vehicle attribute at " + ctx.Path() + " of " + ctx.Source() +
                        " names no attribute kind in \"type\"; it is left out: " + json.Preview());
        return;
    }
    if (std::shared_ptr<Game::Player::VehicleAttribute> attribute = Game::Player::ReadKind(*kind, json, ctx)) {
        value = std::move(attribute);
    }
}

} // namespace kit
