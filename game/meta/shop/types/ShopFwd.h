/*
 * Lets headers name shop types in pointers, references and function signatures without pulling in
 * their definitions, which keeps includes light and avoids include cycles.
 */
#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/meta/shop/types, for headers that only name its types.

namespace Game::Meta::Shop {

// Incomplete after this line: code that reads members, creates one or derives from it must include
// the type's own header.
struct AdditionalReward;
class AmmoReward;
class CalendarPassReward;
class CurrencyReward;
struct CurrencyResupplyRequestData;
struct CurrencyResupplyScreenProps;
struct CurrencySpendRequestResultSignal;
struct CurrencySpendRequestSignal;
class ICurrencyResupplyScreen;
class IRewardable;
class IRewardableContainer;
class IRewardCardsView;
class IRewardManager;
class ILootBoxOpener;
class IShardRewardable;
class LootBoxReward;
class OfferVariantData;
class BoosterVariantData;
class ExtraTorpedoOfferData;
class PremiumTorpedoOfferData;
class UpgradeVariantData;
class VehicleVariantData;
class LootboxVariantData;
class FuelOfferVariantData;
class OtherReward;
// The underlying type must match the definition's, or the two declarations conflict. With it
// fixed, the enum can be held by value, though its enumerators stay unknown.
enum class OtherRewardType : int32_t;
enum class PurchaseProductType : int32_t;
class RandomReward;
class RewardData;
class RewardDataConverter;
struct RewardCardsViewProperties;
class RewardIdentifier;
enum class RewardType : int32_t;
struct RewardsSprites;
class ShardReward;
enum class ShopCardBannerType : int32_t;
enum class ShopSectionType : int32_t;
class VehicleReward;

} // namespace Game::Meta::Shop

namespace Game::Shop {

class IInfiniteOfferEventState;
enum class InfiniteOffersEventType : int32_t;
enum class ShardRarity : int32_t;

} // namespace Game::Shop
