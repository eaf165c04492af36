#pragma once

#include <vector>

#include "game/battle/player/types/BoosterType.h"

namespace Pellan::PellanKeltaIntegration::Load {

class BoosterConfig;

// Where the booster service takes the boosters of a mission from: the
// boosters section, or the raid event's own list during a raid. The records
// belong to the provider's typed form, which lives for the run.
class IBoosterConfigProvider {
public:
    virtual ~IBoosterConfigProvider() = default;

    // The records that can be offered (IsActive), in list order.
    virtual std::vector<const BoosterConfig*> GetAvailableBoosterTypes() const = 0;
    // The first record of the booster; null when the list has none.
    virtual const BoosterConfig* GetConfigFor(Game::BoosterType type) const = 0;

protected:
    IBoosterConfigProvider() = default;
    IBoosterConfigProvider(const IBoosterConfigProvider&) = default;
    IBoosterConfigProvider& operator=(const IBoosterConfigProvider&) = default;
};

} // namespace Pellan::PellanKeltaIntegration::Load
