#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace Game::Player {

// The timed abilities' templates the ability data names, registered by code:
// the three strikes' cinematics, each with its own camera and a clip (3.2 s)
// that deals the blow at 2 s (the zeppelin joins its target from 1 s), and the
// charm wave, a trigger ball that flies forward and charms the ships it meets.
class StrikeTemplates {
public:
    static constexpr std::string_view Zeppelin = "ZeppelinAbilitySequence";
    static constexpr std::string_view Ramming = "RammingAbilitySequence";
    static constexpr std::string_view RocketBarrage = "RocketBarrageAbilitySequence";
    static constexpr std::string_view CharmWave = "CharmWave";
    static constexpr float ClipLength = 3.2f;
    static constexpr float FollowAt = 1.0f;
    static constexpr float HitAt = 2.0f;
    // The wave's reach round its middle, in metres.
    static constexpr float WaveRadius = 30.0f;

    static void Register(engine::Engine& engine);
};

} // namespace Game::Player
