#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/ShopFwd.h"
#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// Reads a reward object as the class of the kind it names. In order:
//   - "combined_id" ("Currency-GoldHammers"): the object is read as the kind's
//     class (so "amount" and the kind's own key are read), then the id's rest
//     is applied, winning over "reward_type" and the kind's own key. A rest the
//     kind cannot take ("Currency-Gems") is a read error: the list it stands
//     in does not read, and whoever reads it keeps what it had;
//   - else "reward_type", a kind's name in its exact letter case or its
//     number: the object is read as that kind's class; a kind without a class
//     ("None") is logged and reads as null;
//   - else nothing is read: the value stays `existing` (null for a new
//     entry of a list), with a logged error.
// Writing is left to the rewards' own mapping.
class RewardDataConverter {
public:
    static constexpr bool CanWrite = false;

    static std::shared_ptr<RewardData> ReadJson(const kit::JsonValue& json, std::shared_ptr<RewardData> existing,
                                                kit::JsonReadContext& ctx);

    // The reward class of a kind; null for None and for numbers without a kind.
    static const kit::TypeInfo* GetRewardClass(RewardType rewardType);
    // Makes every reward class known to the type registry (again is harmless).
    static void RegisterRewardClasses();
    // "<kind>-<rest>": the kind is the text before the first "-" (all of it
    // without one), a kind's name in any letter case or its number, None when
    // it is neither; the rest is everything after the first "-".
    static std::pair<RewardType, std::string> SplitCombinedId(std::string_view combinedId);
};

} // namespace Game::Meta::Shop
