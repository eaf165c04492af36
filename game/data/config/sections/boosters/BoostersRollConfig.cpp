/*
 * Answers what a re-roll of the booster offer costs and how much each booster weighs in it, and
 * binds both tables to JSON. Prices and weights share one clamping helper, which relies on its
 * callers to deal with an empty list first. A weight query first finds the booster's record and
 * then lets that record choose the entry for the re-roll count.
 */
#include "game/data/config/sections/boosters/BoostersRollConfig.h"

#include <algorithm>
#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// The entry at `position` clamped to the list; the list is not empty.
template <class T> T Clamped(const std::vector<T>& list, int32_t position) {
    // For three entries last is 2, so position 5 becomes 2 and -3 becomes 0. For an empty list it
    // would be -1, and std::clamp is undefined when the upper bound lies below the lower one.
    const int32_t last = static_cast<int32_t>(list.size()) - 1;
    return list[static_cast<size_t>(std::clamp(position, 0, last))];
}

} // namespace

float BoosterRollWeight::GetWeight(int32_t rollCount) const {
    if (_weights.empty()) {
        // The name is looked up only on this error path, so the log tells which record to correct.
        const std::string booster =
            kit::EnumOf<Game::BoosterType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(Type)));
        kit::Log::Error("The re-roll weights of booster " + booster + " are empty; it weighs 0");
        return 0.0f;
    }
    return Clamped(_weights, rollCount);
}

void BoosterRollWeight::Describe(kit::TypeBuilder<BoosterRollWeight>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BoosterRollWeight");
    type.Field("Type", &BoosterRollWeight::Type).Json("type");
    type.Field("_weights", &BoosterRollWeight::_weights, kit::MemberAccess::Private).Json("weights");
}

int32_t BoostersRollConfig::GetRerollPrice(int32_t rollCount) const {
    if (_prices.empty()) {
        kit::Log::Error("The booster re-roll prices are empty; a re-roll costs 0");
        return 0;
    }
    return Clamped(_prices, rollCount);
}

float BoostersRollConfig::GetRandomWeight(Game::BoosterType type, int32_t rollCount) const {
    // A null result means no record names the booster; that is a normal case and gives 0 without a
    // log entry.
    const BoosterRollWeight* weight = _weightsByType.Find(_weights, type);
    return weight ? weight->GetWeight(rollCount) : 0.0f;
}

void BoostersRollConfig::Describe(kit::TypeBuilder<BoostersRollConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.BoostersRollConfig");
    type.Field("_weights", &BoostersRollConfig::_weights, kit::MemberAccess::Private).Json("weights");
    type.Field("_prices", &BoostersRollConfig::_prices, kit::MemberAccess::Private).Json("prices");
}

} // namespace Pellan::PellanKeltaIntegration::Load
