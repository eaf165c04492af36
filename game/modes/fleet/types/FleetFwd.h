#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/modes/fleet/types, for headers that only name its types.

namespace Game::Fleet {

class IFleetDataContainer;
class IFleetDefenseManager;
class FleetSignals;
enum class FleetUnitCategory : int32_t;
struct FleetUnitData;
struct FleetUnitStat;
enum class FleetUnitType : int32_t;

} // namespace Game::Fleet
