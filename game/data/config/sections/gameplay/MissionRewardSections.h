#pragma once

#include "game/battle/flow/types/MissionRewardValues.h"

namespace Pellan::PellanKeltaIntegration::Load {

class MetaGameConfiguration;
class MissionResultConfiguration;

// The values a mission's records work their rewards out from, read from the
// two sections that hold them. The records themselves read no
// configuration; the mission flow and the analytics hand them these.
class MissionRewardSections {
public:
    // From the configuration's current sections. Throws std::logic_error
    // before the configuration has started.
    static Game::MissionRewardValues Current();
    static Game::MissionRewardValues Of(const MissionResultConfiguration& results, const MetaGameConfiguration& meta);
};

} // namespace Pellan::PellanKeltaIntegration::Load
