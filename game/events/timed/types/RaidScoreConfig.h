#pragma once

#include <cstdint>

namespace Game::Events {

// The raid event's points per deed of a raid mission.
struct RaidScoreConfig {
    int32_t TorpedoLeft = 0;
    int32_t ShipDestroyed = 0;
    int32_t PlaneDestroyed = 0;
    int32_t BossDestroyed = 0;
    int32_t PerfectHit = 0;
    int32_t MissionPass = 0;
};

} // namespace Game::Events
