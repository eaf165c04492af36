/*
 * Answers two questions about the pre-mission offer: which supply a level gets, and whether a
 * player's level skips the offer. A supply is first chosen from the typed part by kind and
 * hardness, then given the multiplier of the level's override when one exists. The skipped ranges
 * take another path: they are parsed from the SkippedLevels text on the first question and kept in
 * a cache that later calls share. Both questions read the section's fields, so these must be
 * filled before the first call.
 */
#include "game/data/config/sections/lootbox/LoadOutEconomyConfiguration.h"

#include <algorithm>

#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

std::optional<LoadOutSupplyConfig> LoadOutEconomyConfiguration::GetSupplyConfig(LoadOutSupplyType supplyType,
                                                                                const Game::LevelIdentifier& level,
                                                                                bool hardLevel) {
    std::optional<LoadOutSupplyConfig> config = GetDeserialized().GetConfig(supplyType, hardLevel);
    if (!config) {
        return config;
    }
    // The override is looked up by the level's design alone, but applied by the kind of the config
    // found. If GetConfig fell back to a Bigger supply for a Generous request, the Bigger
    // multiplier is taken.
    const LoadOutSupplyLevelOverride* levelOverride = GetOverride(level);
    // The multiplier is replaced, not scaled: 3.0 with an override of 5 gives 5.0.
    return levelOverride ? config->With(*levelOverride) : config;
}

bool LoadOutEconomyConfiguration::IsSkippedLevel(int32_t playerLevel) const {
    if (!_skippedRanges) {
        // Filled before the text is parsed, so that a broken text also counts as read and its
        // errors are not logged again on the next call. A later change to SkippedLevels has no
        // effect on this object.
        _skippedRanges.emplace();
        std::vector<std::vector<int32_t>> pairs;
        if (kit::Json::Populate(SkippedLevels, pairs, {"LoadOutEconomyConfiguration.SkippedLevels"})) {
            for (const std::vector<int32_t>& pair : pairs) {
                if (pair.size() == 2) {
                    _skippedRanges->emplace_back(pair[0], pair[1]);
                } else {
                    kit::Log::Error("LoadOutEconomyConfiguration.SkippedLevels: an entry of " +
                                    std::to_string(pair.size()) + " numbers is no [first, last] pair; it is ignored");
                }
            }
        } else {
            // The shipped default, not "no level skips": a broken text must not
            // put the offer in front of new players' first missions.
            kit::Log::Error("LoadOutEconomyConfiguration.SkippedLevels is not a list of [first, last] pairs (" +
                            SkippedLevels + "); the default " + DefaultSkippedLevels + " is used");
            _skippedRanges->clear();
            // Repeats DefaultSkippedLevels as numbers; change the two together.
            _skippedRanges->emplace_back(0, 5);
        }
    }
    // With no ranges at all, as from "[]", no level skips. A pair whose first number is above its
    // last matches no level.
    return std::any_of(_skippedRanges->begin(), _skippedRanges->end(), [&](const auto& range) {
        return range.first <= playerLevel && playerLevel <= range.second;
    });
}

// The cached ranges are left out here because they are derived from SkippedLevels.
void LoadOutEconomyConfiguration::Describe(kit::TypeBuilder<LoadOutEconomyConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LoadOutEconomyConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<LoadOutConfigDeserialized>>();
    type.Field("LoadOutScreenEnabled", &LoadOutEconomyConfiguration::LoadOutScreenEnabled)
        .Json("LoadOutScreenEnabled");
    type.Field("SkippedLevels", &LoadOutEconomyConfiguration::SkippedLevels).Json("SkippedLevels");
    type.Field("SupplyConfigsJson", &LoadOutEconomyConfiguration::SupplyConfigsJson).Json("SupplyConfigsJson");
    type.Field("LevelOverridesJson", &LoadOutEconomyConfiguration::LevelOverridesJson).Json("LevelOverridesJson");
}

} // namespace Pellan::PellanKeltaIntegration::Load
