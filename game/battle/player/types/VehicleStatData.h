/*
 * Keeps health points as a whole number and supplies the base class with a stat map made from it
 * through PopulateStatDictionary.
 */
#pragma once

#include <cstdint>

#include "game/battle/player/types/VehicleStatType.h"
#include "game/battle/weapons/types/StatDataBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// A player vehicle blueprint's base stats: its health points.
class VehicleStatData final : public Weapons::StatDataBase<VehicleStatType> {
public:
    VehicleStatData() = default;
    // Not explicit, so a plain number converts to stats implicitly.
    VehicleStatData(uint32_t healthPoints) : _healthPoints(healthPoints) {}

    uint32_t HealthPoints() const { return _healthPoints; }

    static void Describe(kit::TypeBuilder<VehicleStatData>& type);

protected:
    StatMap PopulateStatDictionary() const override;

private:
    uint32_t _healthPoints = 0;
};

} // namespace Game::Player
