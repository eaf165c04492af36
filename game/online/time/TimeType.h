#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Online {

// Which clock ITimeProvider runs on; stored by the debug options page under
// the preference "DebugTimeType".
enum class TimeType : int32_t { Trusted = 0, Device = 1, Manual = 2 };

std::string_view TimeTypeName(TimeType type);

} // namespace Game::Online
