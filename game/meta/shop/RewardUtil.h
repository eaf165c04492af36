#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardDataConverter.h"

namespace Game::Meta::Shop {

// Rules of rewards without state: the class of each kind, combined ids, and
// merging equal rewards. The reward pipeline's own rules live here; the class
// of each kind and the split of a combined id are the rewards' JSON form's
// (RewardDataConverter, with the vocabulary, since the configuration reads
// rewards), and RewardUtil answers with them.
class RewardUtil {
public:
    // The reward class of a kind; null for None and for numbers without a kind.
    static const kit::TypeInfo* GetRewardClass(Shop::RewardType rewardType) {
        return RewardDataConverter::GetRewardClass(rewardType);
    }
    // Makes every reward class known to the type registry (again is harmless).
    static void RegisterRewardClasses() { RewardDataConverter::RegisterRewardClasses(); }

    // "<kind>-<rest>": the kind is the text before the first "-" (all of it
    // without one), a kind's name in any letter case or its number, None when
    // it is neither; the rest is everything after the first "-" ("LootBox-ammo-small"
    // gives LootBox and "ammo-small"), empty without a "-".
    static std::pair<Shop::RewardType, std::string> SplitCombinedId(std::string_view combinedId) {
        return RewardDataConverter::SplitCombinedId(combinedId);
    }
    // A new reward of the kind the id names, with the amount, initialised from
    // the rest of the id. A kind without a class is logged ("Could not find
    // class for type <kind>") and throws std::invalid_argument; so does a rest
    // the kind cannot take.
    static std::shared_ptr<RewardData> GetInstanceWith(std::string_view combinedId, int32_t amount);
    static Shop::RewardIdentifier GetRewardIdentifier(std::string_view combinedId);

    // One reward per distinct identifier, in the order each was first seen,
    // holding the sum of the amounts. The rewards are copies: the ones passed
    // in (often held by configuration) are left as they are. Null entries
    // are skipped.
    static std::vector<std::shared_ptr<RewardData>>
    AggregateRewards(const std::vector<std::shared_ptr<RewardData>>& rewards);
};

} // namespace Game::Meta::Shop
