#pragma once

// Forward declarations of the vocabulary in game/battle/flow/health/types, for headers that only name its types.

namespace Game {

class IVehicleHpProvider;

} // namespace Game
