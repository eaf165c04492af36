#include "game/data/config/sections/events/RaidConfigDeserialized.h"

#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/core/util/StandInLog.h"

namespace Game::Events {

void RaidConfigDeserialized::UpdateScores(Core::UI::WinScreenProperties& properties) const {
    Core::StandInLog::Once("RaidConfigDeserialized",
                           "RaidConfigDeserialized is a stand-in: a raid mission's deeds score 0 until the raid "
                           "event's section is built");
    // Only these five values are overwritten; anything else in the properties stays as the caller
    // set it.
    properties.ShipHitPoint = ScoreConfig.ShipDestroyed;
    properties.BossHitPoint = ScoreConfig.BossDestroyed;
    properties.PlaneHitPoint = ScoreConfig.PlaneDestroyed;
    properties.PerfectHitPoints = ScoreConfig.PerfectHit;
    properties.TorpedoLeftPoint = ScoreConfig.TorpedoLeft;
}

} // namespace Game::Events
