#pragma once

// Forward declarations of the vocabulary in game/modes/fourx/types, for headers that only name its types.

namespace Game::FourX {

struct FourXModeFuelSpendRequestSignal;
class FourXMapMissionHandler;
struct FourXModeOpenRequestSignal;
struct MapMissionLoadRequestSignal;

} // namespace Game::FourX
