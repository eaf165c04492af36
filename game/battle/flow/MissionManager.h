#pragma once

#include <memory>

namespace Game {

class MissionConfig;

// The mission scene's flow. So far only the mission being played, which
// the mission flow sets when a mission loads and clears when it ends; null
// outside a mission.
class MissionManager {
public:
    std::shared_ptr<MissionConfig> CurrentMissionConfig;
};

} // namespace Game
