/*
 * Puts two checks in front of the base's typed ammunition section and describes its fields to
 * reflection. While nothing is deserialized yet, an access first screens the A/B text, lets the
 * base build the typed form from what is left, then drops records without a type. Once the typed
 * form exists, accesses go straight to the base.
 */
#include "game/data/config/sections/weapons/AmmoConfiguration.h"

#include <vector>

#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

AmmoConfigDeserialized& AmmoConfiguration::GetDeserialized() {
    if (HasDeserialized()) {
        return DeserializedConfiguration::GetDeserialized();
    }
    // Has to come before the base call below: a refusal works by emptying the text the base builds
    // from.
    RefuseBrokenAbText();
    AmmoConfigDeserialized& typed = DeserializedConfiguration::GetDeserialized();
    typed.DropRecordsWithoutType(GetConfigFileName());
    return typed;
}

void AmmoConfiguration::RefuseBrokenAbText() {
    // A blank text counts as no override, so it is neither parsed nor logged.
    if (AmmoConfigDatasJson.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    // The base would quietly keep the shipped list for a text that does not
    // parse, and take a record without a type as one of type "".
    std::vector<AmmoConfigData> records;
    const kit::JsonResult read = kit::Json::Populate(AmmoConfigDatasJson, records, {"AmmoConfigDatasJson"});
    std::string why;
    if (!read.Parsed()) {
        why = "is not JSON";
    } else if (!read.Ok()) {
        why = "does not read as ammunition records (" + read.FirstError() + ")";
    } else {
        for (const AmmoConfigData& record : records) {
            // One nameless record condemns the whole text: [{"type": "HeavyTorpedo"},
            // {"is_enabled": true}] is refused together with its good first record.
            if (record.AmmoType.empty()) {
                why = "holds a record without \"type\"";
                break;
            }
        }
    }
    if (why.empty()) {
        return;
    }
    kit::Log::Error("AmmoConfiguration: the A/B text AmmoConfigDatasJson " + why +
                    "; the shipped ammunition list stays");
    // An empty text is what keeps the shipped list.
    AmmoConfigDatasJson.clear();
}

void AmmoConfiguration::Describe(kit::TypeBuilder<AmmoConfiguration>& type) {
    using C = AmmoConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.AmmoConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<AmmoConfigDeserialized>>();
    type.Field("PremiumTorpedoesActive", &C::PremiumTorpedoesActive).Json("PremiumTorpedoesActive");
    type.Field("AmmoConfigDatasJson", &C::AmmoConfigDatasJson).Json("AmmoConfigDatasJson");
    type.Field("IgnoreAmmoAvailabilityToShow", &C::IgnoreAmmoAvailabilityToShow).Json("IgnoreAmmoAvailabilityToShow");
}

} // namespace Pellan::PellanKeltaIntegration::Load
