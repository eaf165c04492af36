/*
 * Turns combined ids such as "Ammo-torpedo_1" into reward objects and merges lists of rewards. An
 * id is split into kind and rest, the kind picks a reflected class, and the new object reads the
 * rest itself. RewardIdentifier is what decides whether two rewards are the same thing when they
 * are merged. No state is kept between calls.
 */
#include "game/meta/shop/types/RewardUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "game/core/util/reflection/EnumUtils.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

// Goes through int32_t first because the kind may be a number without an enumerator, taken from
// the text of an id.
std::string KindName(Shop::RewardType rewardType) {
    return kit::EnumOf<Shop::RewardType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(rewardType)));
}

} // namespace

// Null for None and for a number outside the enum, such as 4; GetInstanceWith turns that null into
// an exception.
const kit::TypeInfo* RewardUtil::GetRewardClass(Shop::RewardType rewardType) {
    switch (rewardType) {
    case Shop::RewardType::Currency:
        return &kit::TypeOf<CurrencyReward>();
    case Shop::RewardType::Ammo:
        return &kit::TypeOf<AmmoReward>();
    case Shop::RewardType::Submarine:
        return &kit::TypeOf<VehicleReward>();
    case Shop::RewardType::Other:
        return &kit::TypeOf<OtherReward>();
    case Shop::RewardType::LootBox:
        return &kit::TypeOf<LootBoxReward>();
    case Shop::RewardType::CalendarPass:
        return &kit::TypeOf<CalendarPassReward>();
    case Shop::RewardType::Random:
        return &kit::TypeOf<RandomReward>();
    case Shop::RewardType::Shard:
        return &kit::TypeOf<ShardReward>();
    case Shop::RewardType::None:
        break;
    }
    return nullptr;
}

// The same eight classes as in GetRewardClass, so a new kind has to be added in both places.
void RewardUtil::RegisterRewardClasses() {
    kit::RegisterTypes<CurrencyReward, AmmoReward, VehicleReward, OtherReward, LootBoxReward, CalendarPassReward,
                       RandomReward, ShardReward>();
}

// Splits at the first dash only: "Shard-a-b" gives Shard and "a-b". Without a dash the whole text
// is the kind and the rest is empty.
std::pair<Shop::RewardType, std::string> RewardUtil::SplitCombinedId(std::string_view combinedId) {
    const size_t dash = combinedId.find('-');
    const std::string_view kind = combinedId.substr(0, dash);
    const std::string rest = dash == std::string_view::npos ? std::string() : std::string(combinedId.substr(dash + 1));
    // A number is taken as the kind's number even where no kind has it, so
    // the class lookup names it ("Could not find class for type 4").
    if (const std::optional<Shop::RewardType> named = Core::EnumUtils::TryParse<Shop::RewardType>(kind, true)) {
        return {*named, rest};
    }
    int32_t number = 0;
    const auto [ptr, error] = std::from_chars(kind.data(), kind.data() + kind.size(), number);
    // The number must fill the whole kind: "2-torpedo_1" gives Ammo, while "2x" and a number too
    // large for int32_t end as None.
    if (!kind.empty() && error == std::errc() && ptr == kind.data() + kind.size()) {
        return {static_cast<Shop::RewardType>(number), rest};
    }
    return {Shop::RewardType::None, rest};
}

// Throws std::invalid_argument when the kind has no class, after logging the same message.
std::shared_ptr<RewardData> RewardUtil::GetInstanceWith(std::string_view combinedId, int32_t amount) {
    const auto [kind, rest] = SplitCombinedId(combinedId);
    const kit::TypeInfo* rewardClass = GetRewardClass(kind);
    if (!rewardClass) {
        kit::Log::Error("Could not find class for type " + KindName(kind));
        throw std::invalid_argument("Could not find class for type " + KindName(kind));
    }
    std::shared_ptr<RewardData> reward = rewardClass->Create<RewardData>();
    reward->Amount = amount;
    // Each class stores the rest in its own field, so this function needs no knowledge of the
    // kinds.
    reward->InitializeWithCombinedId(rest);
    return reward;
}

// Builds a throwaway reward, since only its class knows which identifier field the text belongs
// in. The amount 1 is a filler that the identifier doesn't carry, and an unknown kind throws as
// above.
Shop::RewardIdentifier RewardUtil::GetRewardIdentifier(std::string_view combinedId) {
    return GetInstanceWith(combinedId, 1)->RewardIdentifier();
}

// Keeps the order of first appearance and skips null entries: ammo a x3, shard b x5, ammo a x2
// becomes ammo a x5, shard b x5.
std::vector<std::shared_ptr<RewardData>>
RewardUtil::AggregateRewards(const std::vector<std::shared_ptr<RewardData>>& rewards) {
    std::vector<std::shared_ptr<RewardData>> merged;
    std::unordered_map<Shop::RewardIdentifier, RewardData*> byIdentifier;
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        if (!reward) {
            continue;
        }
        auto [entry, added] = byIdentifier.try_emplace(reward->RewardIdentifier(), nullptr);
        if (added) {
            // A clone, because later amounts are added to it and the caller's rewards must stay
            // unchanged.
            merged.push_back(reward->Clone());
            // The raw pointer stays good while merged grows: a reallocation moves the shared
            // pointers, not the rewards they own.
            entry->second = merged.back().get();
        } else {
            // Held at the ends rather than wrapping round to a negative amount.
            const int64_t sum = static_cast<int64_t>(entry->second->Amount) + reward->Amount;
            // Two amounts of 2000000000 add up to 4000000000 in 64 bits and are stored as
            // 2147483647.
            entry->second->Amount = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        }
    }
    return merged;
}

} // namespace Game::Meta::Shop
