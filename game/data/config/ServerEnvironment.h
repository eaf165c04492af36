#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Which folder of the content server a run reads; configuration start-up
// always reads the production files.
enum class ServerEnvironment : int32_t { Dev = 0, Prod = 1 };
void Describe(kit::EnumBuilder<ServerEnvironment>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
