#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/core/types/CurrencyType.h"
#include "game/meta/shop/types/OtherRewardType.h"
#include "game/meta/shop/types/RewardType.h"

namespace Game::Meta::Shop {

// What a reward is, without its amount: the kind and the one field that
// tells rewards of that kind apart (the currency, the other-reward kind, or
// the text id of ammunition, a vehicle, a loot box, a calendar pass, a random
// draw or a shard). A value: copied, compared and hashed field by field.
class RewardIdentifier {
public:
    // None, with every field zero and no text.
    RewardIdentifier() = default;
    RewardIdentifier(Shop::RewardType rewardType, std::optional<std::string> stringIdentifier);
    RewardIdentifier(Shop::RewardType rewardType, const char* stringIdentifier);
    RewardIdentifier(Shop::RewardType rewardType, int32_t intIdentifier);
    RewardIdentifier(Shop::RewardType rewardType, bool boolIdentifier);
    explicit RewardIdentifier(Data::CurrencyType currencyType);
    explicit RewardIdentifier(Shop::OtherRewardType otherRewardType);

    Shop::RewardType RewardType() const { return _rewardType; }
    Data::CurrencyType CurrencyType() const { return _currencyType; }
    Shop::OtherRewardType OtherRewardType() const { return _otherRewardType; }
    // No text at all differs from the empty text.
    const std::optional<std::string>& StringIdentifier() const { return _stringIdentifier; }
    int32_t IntIdentifier() const { return _intIdentifier; }
    bool BoolIdentifier() const { return _boolIdentifier; }

    // All six fields equal, the text compared byte by byte.
    bool operator==(const RewardIdentifier& other) const = default;

    // "Currency GoldHammers", "Ammo torpedo_1": for logs.
    std::string ToString() const;

private:
    Shop::RewardType _rewardType = Shop::RewardType::None;
    Data::CurrencyType _currencyType = Data::CurrencyType::UpgradePoints;
    Shop::OtherRewardType _otherRewardType = Shop::OtherRewardType::None;
    std::optional<std::string> _stringIdentifier;
    int32_t _intIdentifier = 0;
    bool _boolIdentifier = false;
};

} // namespace Game::Meta::Shop

// Identifiers key dictionaries (merging equal rewards); the hash agrees with ==.
template <> struct std::hash<Game::Meta::Shop::RewardIdentifier> {
    size_t operator()(const Game::Meta::Shop::RewardIdentifier& id) const noexcept;
};
