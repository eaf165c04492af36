#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/battle/units/types, for headers that only name its types.

namespace Game::Units {

class CoreGameConfig;
class IPhysicsObject;
class IUnitPrefabContainer;
enum class UnitBehaviour : int32_t;
enum class UnitNavigationSpace : int32_t;
struct UnitProperties;

} // namespace Game::Units
