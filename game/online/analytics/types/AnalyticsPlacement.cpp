/*
 * Folds the four fields that operator== compares into one running hash, so equal placements hash
 * alike, while unequal ones may still collide.
 */
#include "game/online/analytics/types/AnalyticsPlacement.h"

#include <utility>

namespace Pellan::PellanKeltaIntegration {
namespace {

size_t Combine(size_t seed, size_t value) {
    // Shifting the seed but not the value makes the order of calls count.
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace

AnalyticsPlacement::AnalyticsPlacement(Placement placementType,
                                       std::optional<Game::Online::LevelIdentifier> levelIdentifier,
                                       std::optional<std::string> subPlacement)
    : PlacementType(placementType), SubPlacement(std::move(subPlacement)), LevelIdentifier(std::move(levelIdentifier)) {
}

size_t AnalyticsPlacement::HashCode() const {
    size_t hash = std::hash<int32_t>()(static_cast<int32_t>(PlacementType));
    hash = Combine(hash, SubPlacement ? std::hash<std::string>()(*SubPlacement) : 0x51u);
    hash = Combine(hash, LevelIdentifier ? std::hash<int32_t>()(LevelIdentifier->DesignId) * 31u +
                                               static_cast<size_t>(LevelIdentifier->LevelType)
                                         : 0x52u);
    // An empty field mixes in a fixed marker. Where std::hash returns the integer itself, port 83
    // (0x53) therefore hashes like no port, and only operator== tells them apart.
    hash = Combine(hash, PortIndex ? std::hash<int32_t>()(*PortIndex) : 0x53u);
    return hash;
}

} // namespace Pellan::PellanKeltaIntegration
