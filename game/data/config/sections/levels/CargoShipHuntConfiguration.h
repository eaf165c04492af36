#pragma once

#include "game/data/config/sections/levels/BonusLevelConfigurationBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The cargo-ship hunt has no settings of its own: its entry carries
// nothing but the kind.
class CargoShipHuntConfiguration final : public BonusLevelConfigurationBase {
public:
    Load::BonusLevelType BonusLevelType() const override { return Load::BonusLevelType::CargoShipHunt; }

    static void Describe(kit::TypeBuilder<CargoShipHuntConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
