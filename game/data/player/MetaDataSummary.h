#pragma once

#include <cstdint>

namespace Game::Data {

// The few numbers that tell two copies of a player's progress apart on the
// data-conflict screen: rank, level, gold hammers and upgrade points.
struct MetaDataSummary {
    int32_t Rank = 0;
    int32_t Level = 0;
    int64_t GoldHammers = 0;
    int64_t UpgradePoints = 0;

    bool HasProgress() const { return Level != 0; }
};

} // namespace Game::Data
