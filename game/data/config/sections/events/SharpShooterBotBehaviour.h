#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How many simulated participants of one behaviour are expected at the
// finish of a sharp-shooter event.
class SharpShooterBotBehaviour {
public:
    int32_t Id = 0;
    int32_t ExpectedBotsAtFinish = 0;

    static void Describe(kit::TypeBuilder<SharpShooterBotBehaviour>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
