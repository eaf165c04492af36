/*
 * Builds the info of a damage, accepting only DamageOperationData at construction and leaving
 * storage and access to HealthOperationInfoBase.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/battle/weapons/types/damage/DamageOperationData.h"
#include "game/battle/weapons/types/damage/HealthOperationInfoBase.h"

namespace Game::Weapons {

class DamageOperationInfo : public HealthOperationInfoBase {
public:
    // Moving the data converts its pointer to the base's IHealthOperationData pointer, which needs
    // the full DamageOperationData class and not just its forward declaration.
    DamageOperationInfo(std::shared_ptr<DamageOperationData> data, IHaveHealthPoints* receiver, OwnerRef op = {})
        : HealthOperationInfoBase(std::move(data), receiver, std::move(op)) {}
};

} // namespace Game::Weapons
