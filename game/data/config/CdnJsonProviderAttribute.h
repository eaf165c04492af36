#pragma once

#include <string>

namespace Pellan::PellanKeltaIntegration::RemoteConfig {

// On a public field of a section's typed class: the top-level key of the
// section's content-server file whose value replaces this field (over the
// shipped and the A/B value).
struct CdnJsonProviderAttribute {
    std::string Key;
};

} // namespace Pellan::PellanKeltaIntegration::RemoteConfig
