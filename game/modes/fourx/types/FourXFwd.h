#pragma once

// Forward declarations of the vocabulary in game/modes/fourx/types, for headers that only name its types.

namespace Game::FourX {

struct FourXModeFuelSpendRequestSignal;
struct FourXModeOpenRequestSignal;
struct MapMissionLoadRequestSignal;

} // namespace Game::FourX
