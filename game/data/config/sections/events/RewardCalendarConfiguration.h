#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The monthly reward calendar's switch. A plain A/B section: off until the
// publisher's settings turn it on.
class RewardCalendarConfiguration {
public:
    bool IsActive = false;

    static void Describe(kit::TypeBuilder<RewardCalendarConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
