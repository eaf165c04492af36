#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"

#include "game/data/config/sections/levels/BonusLevelConfigurationConverter.h"
#include "game/data/config/sections/levels/CargoShipHuntConfiguration.h"
#include "game/data/config/sections/levels/ParatrooperHuntConfiguration.h"
#include "game/data/config/sections/levels/PlaneHuntConfiguration.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void BonusLevelConfigurationBase::Describe(kit::TypeBuilder<BonusLevelConfigurationBase>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BonusLevelConfigurationBase").Abstract();
    // Written for the reader's sake; the converter has read it before the
    // record exists, so it is never read back into one.
    type.Property("BonusLevelType", [](const BonusLevelConfigurationBase& c) { return c.BonusLevelType(); })
        .Json(TypeKey);
}

} // namespace Pellan::PellanKeltaIntegration::Load

namespace kit {

using BonusRecordConverter =
    JsonConverter<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase>>;

void BonusRecordConverter::Write(JsonWriter& writer, const Pointer& value) {
    // The converter does not write: records are written by the plain mapping
    // of their own class.
    if (!value) {
        writer.Null();
        return;
    }
    // A record made in code is written as its own class only once the
    // registry knows that class.
    static const bool registered = [] {
        RegisterTypes<Pellan::PellanKeltaIntegration::Load::PlaneHuntConfiguration,
                      Pellan::PellanKeltaIntegration::Load::ParatrooperHuntConfiguration,
                      Pellan::PellanKeltaIntegration::Load::CargoShipHuntConfiguration>();
        return true;
    }();
    (void)registered;
    ObjectRef ref = ObjectRef::Of(value.get());
    JsonRecordCodec::Write(writer, *ref.Type(), ref.Ptr());
}

void BonusRecordConverter::Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx) {
    value = Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationConverter::ReadJson(json, value, ctx);
}

} // namespace kit
