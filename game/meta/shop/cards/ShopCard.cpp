/*
 * Puts a product, a reward or both on a card whose widgets are optional. The product overload
 * stores Product and sets price, click, banner and discount; the reward overload sets amount, name
 * and icon; the four-argument one runs them in that order. Button clicks pass through Clicked,
 * which listeners subscribe to. Sprites made for the icon are kept per card and destroyed with it.
 */
#include "game/meta/shop/cards/ShopCard.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/cards/ShopCardBanner.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

// The event is created on first use, so it exists whether a listener or the button's click asks
// for it first.
Core::ObservableEvent<ShopCard*>& ShopCard::Clicked() {
    if (!*_clicked) {
        *_clicked = std::make_unique<Core::ObservableEvent<ShopCard*>>();
    }
    return **_clicked;
}

const IRewardableContainer* ShopCard::Rewardables() {
    IRewardableContainer* container = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, container);
    return container;
}

void ShopCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) {
    Product = std::move(product);
    if (!Product) {
        return;
    }
    if (_priceText) {
        _priceText->SetText(
            purchases.GetProductPriceText(Product->BundleId, Core::LocaHelper::GetText("shop_buy")).GetText());
    }
    if (_button) {
        // A card can be initialized repeatedly; without this removal one press would raise Clicked
        // once more for each earlier call.
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] { Clicked().SafeInvoke(this); });
    }
    if (_purchaseParticle) {
        _purchaseParticle->SetActive(false);
    }
    if (_banner) {
        _banner->Show(Product->BannerType);
    }
    SetDiscount(*Product);
}

void ShopCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product, RewardPtr reward,
                          bool forceShowName) {
    // Both calls are virtual, so a card kind that overrides one of them has its version run here.
    Initialize(purchases, std::move(product));
    Initialize(std::move(reward), forceShowName);
}

void ShopCard::Initialize(RewardPtr reward, bool forceShowName) {
    if (!reward) {
        return;
    }
    const IRewardableContainer* rewardables = Rewardables();
    const IRewardable* rewardable = rewardables ? rewardables->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
    if (_countText) {
        _countText->SetText(kit::StringFormat::Format("x{0:N0}", reward->Amount));
    }
    if (_nameText) {
        // A currency hides its name unless forced. The text is written either way, empty when the
        // reward is unknown to the project's rewardables.
        _nameText->gameObject()->SetActive(forceShowName || reward->RewardType() != RewardType::Currency);
        _nameText->SetText(rewardable ? Core::LocaHelper::GetText(rewardable->RewardCardNameLocKey()) : std::string());
    }
    if (_icon && rewardable) {
        ShowSprite(_icon.Get(), rewardable->RewardsSprites().ShopSprite);
    }
}

void ShopCard::InitializeWithoutProduct(RewardPtr reward) {
    Initialize(std::move(reward), false);
    if (_banner) {
        _banner->gameObject()->SetActive(false);
    }
}

void ShopCard::PlayPurchaseAnim() {
    if (_purchaseParticle) {
        _purchaseParticle->SetActive(true);
    }
}

void ShopCard::SetDiscount(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) {
    if (!_discountBadge || !_discountText) {
        return;
    }
    // Both ends count: 1 gives "-1%" and 99 gives "-99%", while 0, 100 and -5 hide the badge and
    // leave the text as it was.
    const bool shown = product.DiscountPercent >= 1 && product.DiscountPercent <= 99;
    _discountBadge->SetActive(shown);
    if (shown) {
        _discountText->SetText(kit::StringFormat::Format("-{0}%", product.DiscountPercent));
    }
}

void ShopCard::ShowSprite(engine::Image* image, const std::string& name) {
    // A sprite of the same name is reused, so showing one icon repeatedly does not grow the list.
    for (const engine::Ref<engine::Sprite>& sprite : *_sprites) {
        if (sprite && sprite->name() == name) {
            image->SetSprite(sprite.Get());
            return;
        }
    }
    engine::Sprite* sprite = engine::Object::Create<engine::Sprite>(name);
    _sprites->push_back(engine::Ref<engine::Sprite>(sprite));
    image->SetSprite(sprite);
}

void ShopCard::OnDestroy() {
    // The card owns the sprites that ShowSprite created, and nothing else here frees them.
    for (const engine::Ref<engine::Sprite>& sprite : *_sprites) {
        if (sprite) {
            engine::Object::Destroy(sprite.Get());
        }
    }
    _sprites->clear();
}

} // namespace Game::Meta::Shop
