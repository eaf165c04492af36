/*
 * Picks mission hints out of the typed list, either the first one for a level and chunk or all
 * that fit a run by their own trigger. Both lookups return pointers into MissionHints, so the
 * results are valid only until that list is changed or destroyed.
 */
#include "game/data/config/sections/gameplay/HintConfigurationDeserialized.h"

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const MissionHintConfig* HintConfigurationDeserialized::GetConfigFor(int32_t level, int32_t chunk) const {
    for (const MissionHintConfig& hint : MissionHints) {
        if (hint.Level == level && hint.ChunkIndex == chunk) {
            return &hint;
        }
    }
    return nullptr;
}

std::vector<const MissionHintConfig*>
HintConfigurationDeserialized::GetConfigFor(const Game::LevelRuntimeConfig& runtimeConfig) const {
    std::vector<const MissionHintConfig*> matching;
    for (const MissionHintConfig& hint : MissionHints) {
        // Stays false for an unknown trigger, which keeps such a hint out of the result.
        bool matches = false;
        switch (hint.TriggerType) {
        case MissionHintConfig::HintTriggerType::WithLevelAndChunkIndex:
            // A hint for level 3, chunk 1 fits a run with those two values whichever level design
            // is played.
            matches = hint.Level == runtimeConfig.PlayerLevel && hint.ChunkIndex == runtimeConfig.ChunkIndex;
            break;
        case MissionHintConfig::HintTriggerType::WithLevelId:
            // Here only the design counts; the player's level and chunk play no part.
            matches = hint.LevelIdentifier == runtimeConfig.LevelIdentifier;
            break;
        default:
            // Reported when the hint was read; such a hint never shows.
            break;
        }
        if (matches) {
            matching.push_back(&hint);
        }
    }
    return matching;
}

void HintConfigurationDeserialized::Describe(kit::TypeBuilder<HintConfigurationDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.HintConfigurationDeserialized");
    // The shipped asset and the served file name the same list differently, "MissionHints" and
    // "mission_hints".
    type.Field("MissionHints", &HintConfigurationDeserialized::MissionHints)
        .Json("MissionHints")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"mission_hints"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
