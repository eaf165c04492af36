#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether the shop screen, the shop badges and purchase reporting use the
// live-ops service's shop content instead of the built-in shop. A plain A/B
// section.
class LiveOpsConfiguration {
public:
    bool Enabled = false;

    static void Describe(kit::TypeBuilder<LiveOpsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
