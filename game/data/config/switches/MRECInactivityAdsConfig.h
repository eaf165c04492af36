#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace RemoteConfig {

// An ad placement the A/B configuration carries; nothing in the game reads it.
// The misspelt field name is the A/B variable's name.
class MRECInactivityAdsConfig {
public:
    bool IsEnabled = false;
    float InactityScreenMrecDuration = 12.0f;

    // "IsEnabled = False, ShowDelay = 12"
    std::string ToString() const;

    static void Describe(kit::TypeBuilder<MRECInactivityAdsConfig>& type);
};

} // namespace RemoteConfig
