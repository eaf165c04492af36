#pragma once

#include <memory>

#include "game/battle/flow/types/BonusLevelType.h"
#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The configuration of one kind of bonus mission. Files tell the kind by
// "bonus_level_type", and BonusLevelConfigurationConverter reads each entry
// as that kind's class.
class BonusLevelConfigurationBase {
public:
    static constexpr const char* TypeKey = "bonus_level_type";

    virtual ~BonusLevelConfigurationBase() = default;

    virtual Load::BonusLevelType BonusLevelType() const = 0;

    static void Describe(kit::TypeBuilder<BonusLevelConfigurationBase>& type);

protected:
    BonusLevelConfigurationBase() = default;
    BonusLevelConfigurationBase(const BonusLevelConfigurationBase&) = default;
    BonusLevelConfigurationBase& operator=(const BonusLevelConfigurationBase&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load

// Every list of bonus configurations is read through the converter; declared
// here so that every file that maps one sees it.
template <>
struct kit::JsonConverter<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase>> {
    using Pointer = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase>;
    // The record as its own class, "bonus_level_type" included; null for none.
    static void Write(JsonWriter& writer, const Pointer& value);
    static void Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx);
    static bool IsNull(const Pointer& value) { return !value; }
};
