/*
 * Turns a combined id into a reward object, and folds a list so that equal rewards become one.
 * Building splits the id, finds the class of its kind and has a fresh object of that class read
 * the rest. Folding adds up amounts on clones, keyed by reward identifier.
 */
#include "game/meta/shop/RewardUtil.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

// A number without a name comes out as the number itself: kind 4 gives "4".
std::string RewardKindName(Shop::RewardType rewardType) {
    return kit::EnumOf<Shop::RewardType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(rewardType)));
}

} // namespace

std::shared_ptr<RewardData> RewardUtil::GetInstanceWith(std::string_view combinedId, int32_t amount) {
    const auto [kind, rest] = SplitCombinedId(combinedId);
    const kit::TypeInfo* rewardClass = GetRewardClass(kind);
    if (!rewardClass) {
        kit::Log::Error("Could not find class for type " + RewardKindName(kind));
        throw std::invalid_argument("Could not find class for type " + RewardKindName(kind));
    }
    std::shared_ptr<RewardData> reward = rewardClass->Create<RewardData>();
    reward->Amount = amount;
    reward->InitializeWithCombinedId(rest);
    return reward;
}

// Builds a whole reward just to ask for its identifier, so it throws wherever GetInstanceWith
// does.
Shop::RewardIdentifier RewardUtil::GetRewardIdentifier(std::string_view combinedId) {
    return GetInstanceWith(combinedId, 1)->RewardIdentifier();
}

std::vector<std::shared_ptr<RewardData>>
RewardUtil::AggregateRewards(const std::vector<std::shared_ptr<RewardData>>& rewards) {
    std::vector<std::shared_ptr<RewardData>> merged;
    // Points at the clones owned by merged. They stay put when that vector grows, because growing
    // moves only the shared pointers.
    std::unordered_map<Shop::RewardIdentifier, RewardData*> byIdentifier;
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward) {
            continue;
        }
        auto [entry, added] = byIdentifier.try_emplace(reward->RewardIdentifier(), nullptr);
        if (added) {
            merged.push_back(reward->Clone());
            entry->second = merged.back().get();
        } else {
            // Held at the ends rather than wrapping round to a negative amount.
            const int64_t sum = static_cast<int64_t>(entry->second->Amount) + reward->Amount;
            // 2000000000 + 2000000000 is 4000000000 in 64 bits and is stored as 2147483647.
            entry->second->Amount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        }
    }
    return merged;
}

} // namespace Game::Meta::Shop
