#pragma once

// Forward declarations of the vocabulary in game/battle/mission/types, for headers that only name its types.

namespace Game {

class IMissionConfigManager;
struct PlaneHuntLevelFinishRequest;

} // namespace Game
