#pragma once

#include <string_view>

#include "engine/core/CoreFwd.h"

namespace Game::Player {

// The skip-bombing planes' templates, registered by code under the names the
// ability data gives: the top-view camera, looking straight down from its
// object, and the plane's cinematic, whose clip (6 s) drops the bomb at 4.5 s.
class SkipBombTemplates {
public:
    static constexpr std::string_view TopViewCamera = "SkipBombTopViewCamera";
    static constexpr std::string_view PlaneSequence = "SkipBombPlaneSequence";
    static constexpr float ClipLength = 6.0f;
    static constexpr float BombExplodesAt = 4.5f;

    static void Register(engine::Engine& engine);
};

} // namespace Game::Player
