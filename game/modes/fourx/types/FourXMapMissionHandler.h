#pragma once

#include <cstdint>

namespace Game::FourX {

// What the battle reads of the 4X map's mission handler: how many of the
// map's missions the player has completed (0 until the map has started). The
// 4X scene's container binds the handler; until the map mode exists nothing
// does, and readers take their fallback.
class FourXMapMissionHandler {
public:
    virtual ~FourXMapMissionHandler() = default;

    int32_t CompletedMissionCount = 0;
};

} // namespace Game::FourX
