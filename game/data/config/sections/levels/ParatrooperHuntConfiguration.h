#pragma once

#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The paratrooper hunt has no settings of its own: its entry carries
// nothing but the kind.
class ParatrooperHuntConfiguration final : public BonusLevelConfigurationBase {
public:
    Load::BonusLevelType BonusLevelType() const override { return Load::BonusLevelType::ParatrooperHunt; }

    static void Describe(kit::TypeBuilder<ParatrooperHuntConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
