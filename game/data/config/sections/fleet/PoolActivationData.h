#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

enum class PoolActivationType : int32_t { BattleCount = 0, League = 1 };
void Describe(kit::EnumBuilder<PoolActivationType>& e);

// When a pool of bot fleets serves: for a number of fleet battles, or for the
// players of one league.
class PoolActivationData {
public:
    PoolActivationType ActivationType = PoolActivationType::BattleCount;
    uint32_t LeagueIndex = 0;
    uint32_t BattleCount = 0;

    // Battle-count pools first, by count, then league pools, by index: 1 when
    // this pool comes after the other, -1 before, 0 for equal keys. A kind
    // outside the two throws std::out_of_range.
    int CompareTo(const PoolActivationData& other) const;

    // A kind that names neither (a stray number in a file) is logged and
    // read as a battle-count pool, so sorting the pools cannot throw.
    void OnAfterDeserialize();
    // Zeroes the key the kind does not use; a battle-count pool serves at
    // least one battle.
    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<PoolActivationData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
