/*
 * Fills a free card from the first reward of its product and makes its button ready. Initialize
 * sets the reward's details through the virtual ConfigureNameAndCount, writes the price text, and
 * then passes the product and the callback to ConfigureButton before the effects are set up.
 */
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferFreeCardBase.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

namespace {

// Null when ShopCard has no rewardables; the cards then show the amount without a picture.
const IRewardable* RewardableOf(const RewardData& reward) {
    const IRewardableContainer* rewardables = ShopCard::Rewardables();
    return rewardables ? rewardables->GetByIdentifier(reward.RewardIdentifier()) : nullptr;
}

} // namespace

void InfiniteOfferFreeCardBase::Initialize(const Product& product, PlaceCallback callback) {
    const Product::RewardList& rewards = product.GetRewards();
    // Without a first reward the name, count and icon stay as they are, but the price and button
    // are still set up.
    if (!rewards.empty() && rewards.front()) {
        ConfigureNameAndCount(*rewards.front());
    }
    if (_priceText) {
        _priceText->SetText(Core::LocaHelper::GetText("game_FREE"));
    }
    ConfigureButton(product, std::move(callback));
    InitializeEffects();
}

void InfiniteOfferFreeCardBase::ConfigureNameAndCount(const RewardData& reward) {
    const IRewardable* rewardable = RewardableOf(reward);
    if (_countText) {
        // N0 groups the thousands and drops decimals: 1500 gives "x1,500" and 500 gives "x500".
        _countText->SetText(kit::StringFormat::Format("x{0:N0}", reward.Amount));
    }
    if (_nameText) {
        // An unknown reward clears the name, while the icon below is left alone.
        _nameText->SetText(rewardable ? Core::LocaHelper::GetText(rewardable->RewardCardNameLocKey()) : std::string());
    }
    if (_icon && rewardable) {
        ShowSprite(_icon.Get(), rewardable->RewardsSprites().ShopSprite);
    }
}

// Repeats the base class's count and picture steps, so a change to either belongs in both methods.
void FreeUpgradePointsCard::ConfigureNameAndCount(const RewardData& reward) {
    if (_countText) {
        _countText->SetText(kit::StringFormat::Format("x{0:N0}", reward.Amount));
    }
    const IRewardable* rewardable = RewardableOf(reward);
    if (_icon && rewardable) {
        ShowSprite(_icon.Get(), rewardable->RewardsSprites().ShopSprite);
    }
}

} // namespace Game::Meta::Shop
