/*
 * Orders bot pools and keeps their activation data consistent when it is read and written.
 * Describe hooks both repairs into the JSON codec: an unknown kind is replaced after reading, and
 * the key that does not belong to the kind is cleared before writing. CompareTo relies on the
 * first repair, since it throws for a kind it does not know.
 */
#include "game/data/config/sections/fleet/PoolActivationData.h"

#include <stdexcept>
#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// Compares instead of subtracting, because an unsigned difference wraps: 1 - 2 would be 4294967295
// and not negative.
int Compare(uint32_t mine, uint32_t others) {
    if (mine > others) {
        return 1;
    }
    return mine < others ? -1 : 0;
}

// The enum is stored as an int32_t and can hold numbers that have no name, so a value has to be
// tested before it is relied on.
bool IsKnown(PoolActivationType type) {
    return type == PoolActivationType::BattleCount || type == PoolActivationType::League;
}

} // namespace

void Describe(kit::EnumBuilder<PoolActivationType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.PoolActivationType")
        .Values({{PoolActivationType::BattleCount, "BattleCount"}, {PoolActivationType::League, "League"}});
}

int PoolActivationData::CompareTo(const PoolActivationData& other) const {
    // Both sides are checked before anything is compared, so an unknown kind throws whichever side
    // it is on.
    if (!IsKnown(ActivationType) || !IsKnown(other.ActivationType)) {
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'ActivationType')");
    }
    // The kind decides before any key does: a pool for 50 battles still comes before the pool of
    // league 0.
    if (ActivationType != other.ActivationType) {
        return ActivationType == PoolActivationType::BattleCount ? -1 : 1;
    }
    return ActivationType == PoolActivationType::BattleCount ? Compare(BattleCount, other.BattleCount)
                                                             : Compare(LeagueIndex, other.LeagueIndex);
}

void PoolActivationData::OnAfterDeserialize() {
    if (!IsKnown(ActivationType)) {
        kit::Log::Error("Unknown bot pool activation type " + std::to_string(static_cast<int32_t>(ActivationType)) +
                        "; the pool counts battles");
        // Only the kind is replaced; BattleCount keeps whatever the file gave.
        ActivationType = PoolActivationType::BattleCount;
    }
}

// Changes the object being written, not a copy of it. A kind outside the two matches no case and
// leaves both keys as they are.
void PoolActivationData::OnBeforeSerialize() {
    switch (ActivationType) {
    case PoolActivationType::League:
        BattleCount = 0;
        break;
    case PoolActivationType::BattleCount:
        LeagueIndex = 0;
        if (BattleCount == 0) {
            BattleCount = 1;
        }
        break;
    }
}

void PoolActivationData::Describe(kit::TypeBuilder<PoolActivationData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PoolActivationData")
        .OnAfterRead([](PoolActivationData& data) { data.OnAfterDeserialize(); })
        .OnBeforeWrite([](PoolActivationData& data) { data.OnBeforeSerialize(); });
    type.Field("ActivationType", &PoolActivationData::ActivationType).Json("activation_type");
    // Both keys are left out when they hold their default of 0, so the key cleared before writing
    // does not appear in the file. League 0 is left out as well and comes back as 0 from the
    // member's default.
    type.Field("LeagueIndex", &PoolActivationData::LeagueIndex).Json("league_index").OmitDefault();
    type.Field("BattleCount", &PoolActivationData::BattleCount).Json("battle_count").OmitDefault();
}

} // namespace Pellan::PellanKeltaIntegration::Load
