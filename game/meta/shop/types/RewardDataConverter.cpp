/*
 * Turns a JSON reward object into an instance of the class that belongs to its kind. ReadJson
 * takes the kind from the combined id if there is one and from the named kind otherwise, asks
 * GetRewardClass for the class and has ReadAs create and fill the reward. Two ways of failing are
 * kept apart: an error given to the read context fails the surrounding read, while one that is
 * only logged drops this reward and lets its neighbours read. A new kind needs an entry in both
 * GetRewardClass and RegisterRewardClasses.
 */
#include "game/meta/shop/types/RewardDataConverter.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/util/reflection/EnumUtils.h"
#include "game/meta/shop/types/AmmoReward.h"
#include "game/meta/shop/types/CalendarPassReward.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/LootBoxReward.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RandomReward.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

// A number without a name comes out as the number itself, so kind 4 is logged as "4".
std::string KindName(RewardType kind) {
    return kit::EnumOf<RewardType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(kind)));
}

// "reward_type" as a kind's exact name or its number, written as text or as a
// number; a number no kind has is still a kind (one without a class).
std::optional<RewardType> NamedKind(const kit::JsonValue& value) {
    std::string text;
    switch (value.Kind()) {
    case kit::JsonKind::String:
        text = value.GetString();
        break;
    case kit::JsonKind::Integer:
        text = std::to_string(value.GetInt());
        break;
    case kit::JsonKind::Unsigned:
        text = std::to_string(value.GetUInt());
        break;
    default:
        return std::nullopt;
    }
    // The false asks for the exact letter case: "currency" finds no name here, is no number
    // either, and so ends as no kind.
    if (const std::optional<RewardType> named = Core::EnumUtils::TryParse<RewardType>(text, false)) {
        return named;
    }
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one int32_t. "5x" stops before the end and 99999999999 is out of
    // range, so both give no kind.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return static_cast<RewardType>(number);
}

// A new reward of `rewardClass`, read from the object by the class's own mapping.
std::shared_ptr<RewardData> ReadAs(const kit::TypeInfo& rewardClass, const kit::JsonValue& json,
                                   kit::JsonReadContext& ctx) {
    std::shared_ptr<RewardData> reward = rewardClass.Create<RewardData>();
    // Problems in single fields, such as an amount of 2.5, go to ctx; the reward is returned all
    // the same, and the caller of the whole read sees the failure.
    kit::JsonCodec::Read(json, *reward, ctx);
    return reward;
}

} // namespace

const kit::TypeInfo* RewardDataConverter::GetRewardClass(RewardType rewardType) {
    switch (rewardType) {
    case RewardType::Currency:
        return &kit::TypeOf<CurrencyReward>();
    case RewardType::Ammo:
        return &kit::TypeOf<AmmoReward>();
    case RewardType::Submarine:
        return &kit::TypeOf<VehicleReward>();
    case RewardType::Other:
        return &kit::TypeOf<OtherReward>();
    case RewardType::LootBox:
        return &kit::TypeOf<LootBoxReward>();
    case RewardType::CalendarPass:
        return &kit::TypeOf<CalendarPassReward>();
    case RewardType::Random:
        return &kit::TypeOf<RandomReward>();
    case RewardType::Shard:
        return &kit::TypeOf<ShardReward>();
    case RewardType::None:
        break;
    }
    // Numbers cast to RewardType without a matching kind pass all cases and end here together with
    // None, so callers must check for null.
    return nullptr;
}

void RewardDataConverter::RegisterRewardClasses() {
    kit::RegisterTypes<CurrencyReward, AmmoReward, VehicleReward, OtherReward, LootBoxReward, CalendarPassReward,
                       RandomReward, ShardReward>();
}

std::pair<RewardType, std::string> RewardDataConverter::SplitCombinedId(std::string_view combinedId) {
    const size_t dash = combinedId.find('-');
    // Without a dash, find gives npos and substr takes the whole text. Only the first dash splits:
    // "Ammo-ammo-big" gives "Ammo" and "ammo-big".
    const std::string_view kind = combinedId.substr(0, dash);
    const std::string rest = dash == std::string_view::npos ? std::string() : std::string(combinedId.substr(dash + 1));
    // A number is taken as the kind's number even where no kind has it, so
    // the class lookup names it ("Could not find class for type 4").
    if (const std::optional<RewardType> named = Core::EnumUtils::TryParse<RewardType>(kind, true)) {
        return {*named, rest};
    }
    int32_t number = 0;
    const auto [ptr, error] = std::from_chars(kind.data(), kind.data() + kind.size(), number);
    if (!kind.empty() && error == std::errc() && ptr == kind.data() + kind.size()) {
        return {static_cast<RewardType>(number), rest};
    }
    // None has no class, so ReadJson reports an unknown kind such as "Gems" through the same null
    // check as a number without a class.
    return {RewardType::None, rest};
}

std::shared_ptr<RewardData> RewardDataConverter::ReadJson(const kit::JsonValue& json,
                                                          std::shared_ptr<RewardData> existing,
                                                          kit::JsonReadContext& ctx) {
    // An explicit null clears the value, whereas the failures below mostly hand back what was
    // there.
    if (json.IsNull()) {
        return nullptr;
    }
    if (!json.IsObject()) {
        ctx.Error("A reward is not an object: " + json.Preview());
        return existing;
    }
    const kit::JsonValue combined = json.FindExact(RewardData::CombinedIdJsonKey);
    // A combined id of null counts as absent, so the reward type still gets its turn.
    if (combined && !combined.IsNull()) {
        if (!combined.IsString()) {
            ctx.Error(std::string("A reward's \"") + RewardData::CombinedIdJsonKey +
                      "\" is not a text: " + json.Dump());
            return existing;
        }
        const auto [kind, rest] = SplitCombinedId(combined.GetString());
        const kit::TypeInfo* rewardClass = GetRewardClass(kind);
        // There is no falling back to the reward type here: "Gems-5" beside "reward_type":
        // "Currency" is still skipped.
        if (!rewardClass) {
            kit::Log::Error("Could not find reward class for combined id \"" + combined.GetString() +
                            "\"; the reward is skipped");
            return existing;
        }
        // The object must be read before the id is applied; in the other order the kind's own key
        // would overwrite the id.
        std::shared_ptr<RewardData> reward = ReadAs(*rewardClass, json, ctx);
        try {
            reward->InitializeWithCombinedId(rest);
        } catch (const std::invalid_argument& error) {
            // The exception ends here as a read error, and the half-filled reward is dropped in
            // favour of the existing one. Other exception types pass through.
            ctx.Error(error.what());
            return existing;
        }
        return reward;
    }
    const kit::JsonValue typeValue = json.FindExact(RewardData::RewardTypeJsonKey);
    if (const std::optional<RewardType> kind = NamedKind(typeValue)) {
        const kit::TypeInfo* rewardClass = GetRewardClass(*kind);
        if (!rewardClass) {
            kit::Log::Error("Could not find reward class for type " + KindName(*kind) + ", add it to RewardUtil");
            // Unlike an unknown combined id, this gives null even when there was an existing
            // reward.
            return nullptr;
        }
        return ReadAs(*rewardClass, json, ctx);
    }
    kit::Log::Error(std::string("A reward names neither a \"") + RewardData::CombinedIdJsonKey + "\" nor a known \"" +
                    RewardData::RewardTypeJsonKey + "\" and is skipped: " + json.Dump());
    return existing;
}

} // namespace Game::Meta::Shop
