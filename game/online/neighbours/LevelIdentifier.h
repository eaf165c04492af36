#pragma once

#include <cstdint>
#include <string>

namespace Game::Online {

// The kind of a level; levels use exactly one bit.
enum class LevelType : int32_t {
    Regular = 1,
    Tutorial = 2,
    BonusAirplane = 4,
    BonusPlaneHunt = 8,
    BonusCargoHunt = 16,
    BonusParatrooperHunt = 32,
};

// How a level is named and found. The battle flow's level files own it; the
// analytics reads its file name. Stands in with the same members until the
// level system lands.
struct LevelIdentifier {
    int32_t DesignId = 0;
    Online::LevelType LevelType = Online::LevelType::Regular;

    // The level file's name: the kind's prefix, "_" and the design number
    // ("Level_17", "BonusLevel_3"); kinds without files of their own say "None".
    std::string FileName() const;

    bool operator==(const LevelIdentifier&) const = default;
};

} // namespace Game::Online
