#pragma once

#include <string>

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// On a public field of a section's typed class: the A/B variable (a public
// text field of the section class) whose JSON replaces this field's shipped
// value. Attach it when describing the typed class:
//
//     type.Field("AllowedLocales", &LocaConfigDeserialized::AllowedLocales)
//         .Json("AllowedLocales")
//         .Attribute(ConfigJsonProviderAttribute{"AllowedLocalesJson"});
struct ConfigJsonProviderAttribute {
    std::string FieldName;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
