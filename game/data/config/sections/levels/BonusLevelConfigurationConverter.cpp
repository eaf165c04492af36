/*
 * Turns one JSON object into the configuration class of the kind it names. NamedKind finds the
 * kind, ReadJson chooses the class by it, and ReadAs creates and fills the record. Input that
 * yields no record gives back the caller's existing pointer, so one bad entry does not stop the
 * entries around it.
 */
#include "game/data/config/sections/levels/BonusLevelConfigurationConverter.h"

#include <optional>
#include <string>

#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"
#include "game/data/config/sections/levels/CargoShipHuntConfiguration.h"
#include "game/data/config/sections/levels/ParatrooperHuntConfiguration.h"
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"
#include "kit/core/Log.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// The kind an object names, by name or number, as text or as a number.
std::optional<BonusLevelType> NamedKind(const kit::JsonValue& json) {
    const kit::JsonValue kind = json.FindExact(BonusLevelConfigurationBase::TypeKey);
    const kit::EnumInfo& info = kit::EnumOf<BonusLevelType>();
    std::optional<uint64_t> bits;
    // A value of another type, such as true or a list, takes the default branch, leaves bits empty
    // and counts as no kind.
    switch (kind.Kind()) {
    case kit::JsonKind::String:
        bits = info.Parse(kind.GetString());
        break;
    case kit::JsonKind::Integer:
        // The range is checked on the signed number, before the cast: -1 as uint64_t would wrap to
        // the largest 64-bit value.
        if (info.InRange(kind.GetInt())) {
            bits = static_cast<uint64_t>(kind.GetInt());
        }
        break;
    case kit::JsonKind::Unsigned:
        if (info.InRange(kind.GetUInt())) {
            bits = kind.GetUInt();
        }
        break;
    default:
        break;
    }
    if (!bits) {
        return std::nullopt;
    }
    return static_cast<BonusLevelType>(*bits);
}

template <class T>
std::shared_ptr<BonusLevelConfigurationBase> ReadAs(const kit::JsonValue& json, kit::JsonReadContext& ctx) {
    // The record and the type description come from the same T, so the codec fills the object by
    // the mapping of its own class.
    auto record = std::make_shared<T>();
    kit::JsonRecordCodec::Read(json, kit::TypeOf<T>(), record.get(), ctx);
    return record;
}

} // namespace

std::shared_ptr<BonusLevelConfigurationBase> BonusLevelConfigurationConverter::ReadJson(
    const kit::JsonValue& json, std::shared_ptr<BonusLevelConfigurationBase> existing, kit::JsonReadContext& ctx) {
    if (!json.IsObject()) {
        // A null entry is passed over without a log; text, a number or a list is reported.
        if (!json.IsNull()) {
            kit::Log::Error("A bonus level configuration is not an object and is skipped: " + json.Preview());
        }
        return existing;
    }
    // Logged directly rather than as a read error: one unusable entry must
    // not cost the file's whole list.
    const std::optional<BonusLevelType> kind = NamedKind(json);
    if (!kind) {
        kit::Log::Error(std::string("A bonus level configuration without a known \"") +
                        BonusLevelConfigurationBase::TypeKey + "\" is skipped: " + json.Dump());
        return existing;
    }
    // A further kind with its own class needs a case here, and its class added to the types that
    // the record converter's Write registers. A value that matches no case ends at the last
    // return, without a log.
    switch (*kind) {
    case BonusLevelType::TimeLimitedPlaneHunt:
        return ReadAs<PlaneHuntConfiguration>(json, ctx);
    case BonusLevelType::ParatrooperHunt:
        return ReadAs<ParatrooperHuntConfiguration>(json, ctx);
    case BonusLevelType::CargoShipHunt:
        return ReadAs<CargoShipHuntConfiguration>(json, ctx);
    case BonusLevelType::LegacyPlaneHunt:
    case BonusLevelType::HtmlGame:
        break;
    }
    // Kinds without settings of their own; nothing to read.
    return existing;
}

} // namespace Pellan::PellanKeltaIntegration::Load
