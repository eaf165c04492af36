#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/online/analytics/types/Placement.h"
#include "game/online/neighbours/LevelIdentifier.h"

namespace Pellan::PellanKeltaIntegration {

// Where a currency, item or ad movement happened, carried by value with every
// such movement. Equal when all four fields are (queued ammunition events are
// merged by it).
struct AnalyticsPlacement {
    Placement PlacementType = Placement::none;
    // The caller's free text; may be missing.
    std::optional<std::string> SubPlacement;
    std::optional<Game::Online::LevelIdentifier> LevelIdentifier;
    std::optional<int32_t> PortIndex;

    AnalyticsPlacement() = default;
    // Leaves PortIndex empty.
    explicit AnalyticsPlacement(Placement placementType,
                                std::optional<Game::Online::LevelIdentifier> levelIdentifier = std::nullopt,
                                std::optional<std::string> subPlacement = std::nullopt);

    bool operator==(const AnalyticsPlacement&) const = default;
    size_t HashCode() const;
};

} // namespace Pellan::PellanKeltaIntegration

template <> struct std::hash<Pellan::PellanKeltaIntegration::AnalyticsPlacement> {
    size_t operator()(const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement) const {
        return placement.HashCode();
    }
};
