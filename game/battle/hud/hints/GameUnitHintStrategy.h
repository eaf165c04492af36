#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/hud/hints/MissionHintStrategy.h"

namespace engine {
class Camera;
}

namespace Game {

// A hint when a unit of the hint's kind first comes into the middle of the
// mission camera's view, after the level's start: half a second (or the
// hint's longer delay) later the level pauses and the hint shows. The units
// are those of the level when it started; a level without one shows nothing.
class GameUnitHintStrategy final : public MissionHintStrategy {
public:
    using MissionHintStrategy::MissionHintStrategy;

    // The units are looked for this often, and the hint waits at least this
    // long after one is seen.
    static constexpr double LookSeconds = 0.5;
    static constexpr float ViewMin = 0.4f;
    static constexpr float ViewMax = 0.6f;

    bool CanHandle(const Config& config) const override;
    // In front of the camera (depth above 0) and within the middle fifth of
    // the view on both axes, bounds included.
    static bool IsSeenAt(engine::Vector3 viewportPoint);
    static bool IsSeen(const engine::Camera& camera, engine::Vector3 worldPosition);

protected:
    kit::Task<> ShowHint(Config config, kit::CancellationToken token,
                         std::shared_ptr<MissionHintSequence> sequence) override;
};

} // namespace Game
