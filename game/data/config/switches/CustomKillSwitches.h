#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Remote switches that let the publisher turn risky features off without a
// new build. Every default leaves its feature on.
class CustomKillSwitches {
public:
    // Keeps the engine's exception logging on (the loader switches it back on).
    bool ExceptionLoggingEnabled = true;
    // The debug page is set up at all (development builds only).
    bool SrDebugEnabled = true;
    // The debug page's PIN: four decimal digits. Empty means none from here,
    // and a page without a PIN stays shut.
    std::string SrDebugPass;
    // The forced-update check runs (for players signed in to the game server).
    bool ForcedUpdateCheck = true;
    // When false, players who are not logged in do not see the login area.
    bool LoginActive = true;

    static void Describe(kit::TypeBuilder<CustomKillSwitches>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
