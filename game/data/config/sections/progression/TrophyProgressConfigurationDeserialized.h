#pragma once

#include <vector>

#include "game/meta/progression/types/TrophyProgressItemConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of TrophyProgressConfiguration: the trophy road's first
// steps, then a pattern that repeats. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.TrophyProgressConfigurationDeserialized";
// the content-server file replaces "start_sequence" and "pattern".
class TrophyProgressConfigurationDeserialized {
public:
    std::vector<Game::Meta::TrophyProgressItemConfig> StartSequence;
    std::vector<Game::Meta::TrophyProgressItemConfig> Pattern;

    static void Describe(kit::TypeBuilder<TrophyProgressConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
