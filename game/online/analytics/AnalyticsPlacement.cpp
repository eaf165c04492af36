/*
 * Identifies where an analytics event came from, hashes that identity for unordered containers,
 * and writes its level and port into an event's context. A level that the placement lacks is
 * looked up through the project container when the context is filled, so it is no part of the
 * hash.
 */
#include "game/online/analytics/AnalyticsPlacement.h"

#include <utility>

#include "game/core/containers/PKSceneContext.h"
#include "game/online/analytics/IAnalyticsGameState.h"

namespace Pellan::PellanKeltaIntegration {
namespace {

// The result depends on the order of the calls, so HashCode must mix its fields in a fixed order.
size_t Combine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Whatever goes wrong while looking for the next mission means there is none.
std::optional<Game::Online::LevelIdentifier> FallbackLevel() {
    try {
        IAnalyticsGameState* state = nullptr;
        if (!Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, state)) {
            return std::nullopt;
        }
        return state->NextMissionLevel();
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

AnalyticsPlacement::AnalyticsPlacement(Placement placementType,
                                       std::optional<Game::Online::LevelIdentifier> levelIdentifier,
                                       std::optional<std::string> subPlacement)
    : PlacementType(placementType), SubPlacement(std::move(subPlacement)), LevelIdentifier(std::move(levelIdentifier)) {
}

size_t AnalyticsPlacement::HashCode() const {
    size_t hash = std::hash<int32_t>()(static_cast<int32_t>(PlacementType));
    // An absent field mixes in a constant instead of being skipped. Every field compared for
    // equality may be hashed here, but nothing else may, or equal placements would get different
    // hashes.
    hash = Combine(hash, SubPlacement ? std::hash<std::string>()(*SubPlacement) : 0x51u);
    hash = Combine(hash, LevelIdentifier ? std::hash<int32_t>()(LevelIdentifier->DesignId) * 31u +
                                               static_cast<size_t>(LevelIdentifier->LevelType)
                                         : 0x52u);
    hash = Combine(hash, PortIndex ? std::hash<int32_t>()(*PortIndex) : 0x53u);
    return hash;
}

void AnalyticsPlacement::UpdateContextDict(AnalyticsDictionary& context) const {
    // A level already in the context wins, then the placement's own, then the next mission's; if
    // there is none, the key is left out.
    if (!AnalyticsDictionaries::ContainsKey(context, "level_design_id")) {
        const std::optional<Game::Online::LevelIdentifier> level = LevelIdentifier ? LevelIdentifier : FallbackLevel();
        if (level) {
            context.emplace_back("level_design_id", level->FileName());
        }
    }
    // This tests whether a port is set, not its value, so port 0 is written too.
    if (PortIndex) {
        AnalyticsDictionaries::TryAdd(context, "port_index", *PortIndex);
    }
}

} // namespace Pellan::PellanKeltaIntegration
