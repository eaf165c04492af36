/*
 * Builds, prints and hashes the value that says what a reward is, apart from its amount. Each
 * constructor sets the kind and one detail: a text, a number, a flag, a currency or an
 * other-reward type. The hash takes in the kind and all five details, so that identifiers which
 * differ in one of them can be told apart in hash containers.
 */
#include "game/meta/shop/types/RewardIdentifier.h"

#include <utility>

#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {
namespace {

template <class E> std::string NameOf(E value) {
    return kit::EnumOf<E>().ToText(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

// The running seed is shifted into each step, so the result depends on the order in which fields
// are mixed, not just on their values.
size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

} // namespace

RewardIdentifier::RewardIdentifier(Shop::RewardType rewardType, std::optional<std::string> stringIdentifier)
    : _rewardType(rewardType), _stringIdentifier(std::move(stringIdentifier)) {}

RewardIdentifier::RewardIdentifier(Shop::RewardType rewardType, const char* stringIdentifier)
    : _rewardType(rewardType) {
    // Building a std::string from a null pointer is undefined behaviour, so null is kept as no
    // text.
    if (stringIdentifier) {
        _stringIdentifier = std::string(stringIdentifier);
    }
}

RewardIdentifier::RewardIdentifier(Shop::RewardType rewardType, int32_t intIdentifier)
    : _rewardType(rewardType), _intIdentifier(intIdentifier) {}

RewardIdentifier::RewardIdentifier(Shop::RewardType rewardType, bool boolIdentifier)
    : _rewardType(rewardType), _boolIdentifier(boolIdentifier) {}

RewardIdentifier::RewardIdentifier(Data::CurrencyType currencyType)
    : _rewardType(Shop::RewardType::Currency), _currencyType(currencyType) {}

RewardIdentifier::RewardIdentifier(Shop::OtherRewardType otherRewardType)
    : _rewardType(Shop::RewardType::Other), _otherRewardType(otherRewardType) {}

// Meant for reading, not as a key: a number of 0 and a flag of false are left out, so different
// identifiers can print alike.
std::string RewardIdentifier::ToString() const {
    std::string text = NameOf(_rewardType);
    switch (_rewardType) {
    case Shop::RewardType::Currency:
        // Currency and Other are fully named by their enum value, for example "Currency Zeradov",
        // so they return before the general details.
        return text + " " + NameOf(_currencyType);
    case Shop::RewardType::Other:
        return text + " " + NameOf(_otherRewardType);
    default:
        break;
    }
    if (_stringIdentifier) {
        text += " " + *_stringIdentifier;
    }
    if (_intIdentifier != 0) {
        text += " " + std::to_string(_intIdentifier);
    }
    if (_boolIdentifier) {
        text += " true";
    }
    return text;
}

} // namespace Game::Meta::Shop

size_t
std::hash<Game::Meta::Shop::RewardIdentifier>::operator()(const Game::Meta::Shop::RewardIdentifier& id) const noexcept {
    size_t seed = std::hash<int32_t>()(static_cast<int32_t>(id.RewardType()));
    seed = Game::Meta::Shop::Mix(seed, std::hash<int32_t>()(static_cast<int32_t>(id.CurrencyType())));
    seed = Game::Meta::Shop::Mix(seed, std::hash<int32_t>()(static_cast<int32_t>(id.OtherRewardType())));
    // Null and empty text differ, so they hash apart too.
    seed =
        Game::Meta::Shop::Mix(seed, id.StringIdentifier() ? std::hash<std::string>()(*id.StringIdentifier()) + 1 : 0);
    seed = Game::Meta::Shop::Mix(seed, std::hash<int32_t>()(id.IntIdentifier()));
    return Game::Meta::Shop::Mix(seed, id.BoolIdentifier() ? 1 : 0);
}
