#include "game/meta/shop/types/RewardDataConverter.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/util/reflection/EnumUtils.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardUtil.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonValue.h"

namespace Game::Meta::Shop {
namespace {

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
    if (const std::optional<RewardType> named = Core::EnumUtils::TryParse<RewardType>(text, false)) {
        return named;
    }
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return static_cast<RewardType>(number);
}

// A new reward of `rewardClass`, read from the object by the class's own mapping.
std::shared_ptr<RewardData> ReadAs(const kit::TypeInfo& rewardClass, const kit::JsonValue& json,
                                   kit::JsonReadContext& ctx) {
    std::shared_ptr<RewardData> reward = rewardClass.Create<RewardData>();
    kit::JsonCodec::Read(json, *reward, ctx);
    return reward;
}

} // namespace

std::shared_ptr<RewardData> RewardDataConverter::ReadJson(const kit::JsonValue& json,
                                                          std::shared_ptr<RewardData> existing,
                                                          kit::JsonReadContext& ctx) {
    if (json.IsNull()) {
        return nullptr;
    }
    if (!json.IsObject()) {
        ctx.Error("A reward is not an object: " + json.Preview());
        return existing;
    }
    const kit::JsonValue combined = json.FindExact(RewardData::CombinedIdJsonKey);
    if (combined && !combined.IsNull()) {
        if (!combined.IsString()) {
            ctx.Error(std::string("A reward's \"") + RewardData::CombinedIdJsonKey +
                      "\" is not a text: " + json.Dump());
            return existing;
        }
        const auto [kind, rest] = RewardUtil::SplitCombinedId(combined.GetString());
        const kit::TypeInfo* rewardClass = RewardUtil::GetRewardClass(kind);
        if (!rewardClass) {
            kit::Log::Error("Could not find reward class for combined id \"" + combined.GetString() +
                            "\"; the reward is skipped");
            return existing;
        }
        std::shared_ptr<RewardData> reward = ReadAs(*rewardClass, json, ctx);
        try {
            reward->InitializeWithCombinedId(rest);
        } catch (const std::invalid_argument& error) {
            ctx.Error(error.what());
            return existing;
        }
        return reward;
    }
    const kit::JsonValue typeValue = json.FindExact(RewardData::RewardTypeJsonKey);
    if (const std::optional<RewardType> kind = NamedKind(typeValue)) {
        const kit::TypeInfo* rewardClass = RewardUtil::GetRewardClass(*kind);
        if (!rewardClass) {
            kit::Log::Error("Could not find reward class for type " + KindName(*kind) + ", add it to RewardUtil");
            return nullptr;
        }
        return ReadAs(*rewardClass, json, ctx);
    }
    kit::Log::Error(std::string("A reward names neither a \"") + RewardData::CombinedIdJsonKey + "\" nor a known \"" +
                    RewardData::RewardTypeJsonKey + "\" and is skipped: " + json.Dump());
    return existing;
}

} // namespace Game::Meta::Shop
