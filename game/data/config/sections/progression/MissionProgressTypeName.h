#pragma once

#include <cstdint>
#include <string>

#include "game/core/flow/types/MissionProgressType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The game flow's MissionProgressType carries no JSON names yet; the
// configuration tables read and write it through this twin (same names, same
// numbers), converting at the member.
enum class MissionProgressTypeName : int32_t { Regular = 0, RaidEvent = 1, FourXMap = 2, FleetBattle = 3 };
void Describe(kit::EnumBuilder<MissionProgressTypeName>& e);

// "Regular", or the number for a value without a name.
std::string ProgressTypeText(Game::Core::MissionProgressType type);

} // namespace Pellan::PellanKeltaIntegration::Load
