#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/meta/shop/types/PurchaseProductType.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"
#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// An amount of one identified thing: what every store product, loot box,
// event prize, offer and random draw hands out. Each kind is a class of its
// own (CurrencyReward, AmmoReward, ...); lists of rewards hold them as
// std::shared_ptr<RewardData>.
//
// In JSON a reward is an object read by RewardDataConverter: "combined_id"
// ("Currency-GoldHammers") names the kind and its id, else "reward_type"
// names the kind and the kind's own key carries the id; "amount" is the
// amount. Written, it is the plain mapping of its class ("reward_type",
// "amount" unless 0, and the kind's own key).
class RewardData {
public:
    static constexpr const char* RewardTypeJsonKey = "reward_type";
    static constexpr const char* CombinedIdJsonKey = "combined_id";

    virtual ~RewardData() = default;

    int32_t Amount = 0;

    virtual Shop::RewardType RewardType() const = 0;
    virtual Shop::RewardIdentifier RewardIdentifier() const = 0;
    virtual PurchaseProductType ProductType() const = 0;
    virtual bool IsValid() const = 0;
    // Takes the part of a combined id after the kind ("GoldHammers" of
    // "Currency-GoldHammers"). Throws std::invalid_argument when the kind
    // cannot take it.
    virtual void InitializeWithCombinedId(const std::string& id) = 0;
    // A new reward of the same class and fields, for merging without
    // touching rewards that configuration holds.
    virtual std::shared_ptr<RewardData> Clone() const = 0;

    bool IsIdentifiedBy(const Shop::RewardIdentifier& identifier) const;
    // The same thing (same currency, same ammunition id, ...), not merely the
    // same kind.
    bool IsSameType(const RewardData& other) const;

    static void Describe(kit::TypeBuilder<RewardData>& type);

protected:
    RewardData() = default;
    explicit RewardData(int32_t amount) : Amount(amount) {}
    RewardData(const RewardData&) = default;
    RewardData& operator=(const RewardData&) = default;

    // Null, empty or only white space.
    static bool IsBlank(std::string_view text);
};

} // namespace Game::Meta::Shop

// Every field and list of rewards reads through the reward converter; declared
// here so that every file that maps one sees it.
template <> struct kit::JsonConverter<std::shared_ptr<Game::Meta::Shop::RewardData>> {
    using Pointer = std::shared_ptr<Game::Meta::Shop::RewardData>;
    // The plain mapping of the reward's own class; null for none.
    static void Write(JsonWriter& writer, const Pointer& value);
    static void Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx);
    static bool IsNull(const Pointer& value) { return !value; }
};
