/*
 * Fills the chain's cards for store products: price, discount, title, rewards and purchase button.
 * The vehicle card first runs the whole bundle setup and then refines it with background and
 * vehicle extras, so it stays usable when the vehicle is not found. The single-reward card goes
 * its own way, joining the reward setup of the base card with the store setup. References to the
 * card's parts are tested before use, so a prefab may leave them out.
 */
#include "game/meta/shop/infiniteoffer/cards/IapBundleCard.h"

#include <utility>

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/rewardlists/MetaRewardListView.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

namespace {

// Zero percent hides the text and any other value shows it again, so a card set up anew doesn't
// keep an old discount. On the single-reward card 30 reads "30% Off".
void ShowDiscount(engine::Text* text, int32_t percent, const std::string& shown) {
    if (!text) {
        return;
    }
    text->gameObject()->SetActive(percent != 0);
    if (percent != 0) {
        text->SetText(shown);
    }
}

} // namespace

void IapBundleCard::Initialize(Online::PKPurchaseManager& purchases, const Product& product, ProductPtr storeProduct,
                               const RewardList& rewards, PlaceCallback callback) {
    ShopCard::Initialize(purchases, std::move(storeProduct));
    ShowDiscount(discountText.Get(), product.DiscountPercent,
                 Core::LocaHelper::GetText("infinite_offer_discount_text", product.DiscountPercent));
    if (_nameText) {
        _nameText->SetText(Core::LocaHelper::GetText(product.NameLocaKey));
    }
    if (rewardList) {
        rewardList->Initialize(rewards, nullptr, nullptr);
    }
    // Goes through the virtual method, so a derived card can change how its button is set up
    // without repeating the rest.
    ConfigurePurchaseButton(product, std::move(callback));
}

void IapBundleCard::ConfigurePurchaseButton(const Product& product, PlaceCallback callback) {
    ConfigureButton(product, std::move(callback));
}

void IapVehicleCard::Initialize(Online::PKPurchaseManager& purchases, const Product& product, ProductPtr storeProduct,
                                const RewardList& rewards, PlaceCallback callback, const std::string& background) {
    // Copied before the pointer is moved into the bundle setup; the vehicle lookup below still
    // needs it.
    const ProductPtr store = storeProduct;
    IapBundleCard::Initialize(purchases, product, std::move(storeProduct), rewards, std::move(callback));
    if (_nameText) {
        _nameText->SetText(Core::LocaHelper::GetText(product.NameLocaKey));
    }
    if (backgroundImage) {
        ShowSprite(backgroundImage.Get(), background);
    }
    // A missing store product gives an empty list and so takes the same path as a product without
    // a vehicle.
    const auto vehicles = store ? store->GetRewards<VehicleReward>() : std::vector<std::shared_ptr<VehicleReward>>();
    if (vehicles.empty() || !vehicles.front()) {
        // The bundle card's list stands; the card still sells its product.
        Game::Shop::InfiniteOffersDebugUtils::Log(
            kit::StringFormat::Format("The vehicle card {0} has no vehicle in its product", product.BundleId), true);
        return;
    }
    const IRewardableContainer* rewardables = Rewardables();
    // Null when there is no container, no such identifier, or the identifier names something other
    // than a vehicle blueprint. The list is then filled without additional rewards.
    const auto* blueprint = dynamic_cast<const Player::PlayerVehicleBlueprint*>(
        rewardables ? rewardables->GetByIdentifier(vehicles.front()->RewardIdentifier()) : nullptr);
    const std::string description = product.RewardDescriptionLocaKey.empty()
                                        ? std::string()
                                        : Core::LocaHelper::GetText(product.RewardDescriptionLocaKey);
    if (rewardList) {
        // Fills the list a second time, replacing the plain call made by the bundle setup. The
        // description is a local passed by pointer, so that pointer is valid only during this
        // call.
        rewardList->Initialize(rewards, blueprint ? &blueprint->AdditionalRewards() : nullptr,
                               description.empty() ? nullptr : &description);
    }
}

void IapSingleRewardCard::Initialize(Online::PKPurchaseManager& purchases, const Product& product,
                                     ProductPtr storeProduct, const RewardList& rewards, PlaceCallback callback) {
    const RewardPtr reward = rewards.empty() ? nullptr : rewards.front();
    // Two base setups in turn: this one takes the reward, the next one the purchase manager and
    // store product. An empty reward list passes a null reward.
    ShopCard::Initialize(reward, false);
    ShopCard::Initialize(purchases, std::move(storeProduct));
    ShowDiscount(discountText.Get(), product.DiscountPercent,
                 kit::StringFormat::Format("{0}% Off", product.DiscountPercent));
    if (_nameText && reward) {
        const IRewardableContainer* rewardables = Rewardables();
        const IRewardable* rewardable = rewardables ? rewardables->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
        // The title comes from the reward itself and not from the product's name key. An unknown
        // identifier gives an empty title.
        _nameText->SetText(rewardable ? Core::LocaHelper::GetText(rewardable->RewardCardNameLocKey()) : std::string());
        _nameText->gameObject()->SetActive(true);
    }
    ConfigureButton(product, std::move(callback));
    InitializeEffects();
}

} // namespace Game::Meta::Shop
