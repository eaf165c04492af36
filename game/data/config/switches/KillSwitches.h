#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan {

// Read straight from the publisher SDK's remote settings (not through
// ConfigManager) by the build-information overlay: it shows only in the
// SDK's test mode and with this switch on.
class KillSwitches {
public:
    bool DebugInfoEnabled = false;

    static void Describe(kit::TypeBuilder<KillSwitches>& type);
};

} // namespace Pellan
