#pragma once

#include <memory>
#include <utility>

#include "game/battle/weapons/types/damage/HealthOperationInfoBase.h"

namespace Game::Weapons {

// Any data: a heal info may carry a damage (its request then starts with the
// damage strategy, from the amount's sign).
class HealOperationInfo : public HealthOperationInfoBase {
public:
    HealOperationInfo(std::shared_ptr<IHealthOperationData> data, IHaveHealthPoints* receiver, OwnerRef op = {})
        : HealthOperationInfoBase(std::move(data), receiver, std::move(op)) {}
};

} // namespace Game::Weapons
