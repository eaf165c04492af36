#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"
#include "game/data/config/sections/levels/ForcedBonusLevelData.h"
#include "game/battle/flow/types/BonusLevelType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of BonusLevelsConfiguration: forced bonus missions, the
// kinds in play and one configuration per kind. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.BonusLevelsConfigurationDeserialized";
// the content-server file replaces the lists under "forced_levels",
// "enabled_types" and "level_configurations".
class BonusLevelsConfigurationDeserialized {
public:
    std::vector<ForcedBonusLevelData> ForcedLevels;
    // A bonus controller of a kind not listed stays idle.
    std::vector<BonusLevelType> EnabledTypes;
    // Entries the converter could not read as a kind's class are empty.
    std::vector<std::shared_ptr<BonusLevelConfigurationBase>> BonusLevelConfigurations;

    // The configuration of a kind, from a lookup built on the first call in
    // list order (the first entry of a kind wins; later ones are reported).
    bool TryGetConfiguration(BonusLevelType type, std::shared_ptr<BonusLevelConfigurationBase>& record);

    static void Describe(kit::TypeBuilder<BonusLevelsConfigurationDeserialized>& type);

private:
    void BuildCache();

    std::optional<std::unordered_map<BonusLevelType, std::shared_ptr<BonusLevelConfigurationBase>>>
        _bonusLevelConfigurationCache;
};

} // namespace Pellan::PellanKeltaIntegration::Load
