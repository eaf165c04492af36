#pragma once

#include <cstdint>
#include <string>

namespace Game::Online {

enum class FactionType : uint8_t { Enemy = 0, Friendly = 1 };

// A warship's place on the fleet board (the fleet mode's own record, with its
// parsing, replaces this one).
struct SlotIdentifier {
    FactionType Faction = FactionType::Friendly;
    int32_t LaneIndex = -1;
    int32_t PositionIndex = -1;

    // "{faction}_{lane}_{position}", e.g. "Friendly_0_2".
    std::string ToString() const;
};

} // namespace Game::Online
