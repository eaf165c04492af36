#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/meta/shop/cards/ShopCardBanner.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}
namespace Game::Online {
class PKPurchaseManager;
}

namespace Game::Meta::Shop {

// One store product, or one bare reward, on a card: its price, amount, name,
// icon, banner and discount. A click raises Clicked with the card; the card
// kinds add what their products carry.
class ShopCard : public engine::MonoBehaviour {
public:
    using ProductPtr = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;
    using RewardPtr = std::shared_ptr<RewardData>;

    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _purchaseParticle;
    engine::Ref<ShopCardBanner> _banner;
    engine::Ref<engine::GameObject> _discountBadge;
    engine::Ref<engine::Text> _discountText;

    // None for a card that shows a bare reward.
    ProductPtr Product;

    Core::ObservableEvent<ShopCard*>& Clicked();

    virtual void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product);
    virtual void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product, RewardPtr reward,
                            bool forceShowName);
    virtual void Initialize(RewardPtr reward, bool forceShowName);
    virtual void UpdateState() {}

    // A bare reward: no price, no click handler, no banner; Product stays.
    void InitializeWithoutProduct(RewardPtr reward);
    void PlayPurchaseAnim();
    void SetDiscount(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product);

    // The rewardables of the project, for the card kinds.
    static const IRewardableContainer* Rewardables();

protected:
    void OnDestroy() override;
    // Shows the named sprite on an image; the card keeps the sprites it made.
    void ShowSprite(engine::Image* image, const std::string& name);

private:
    engine::Transient<std::unique_ptr<Core::ObservableEvent<ShopCard*>>> _clicked;
    engine::Transient<std::vector<engine::Ref<engine::Sprite>>> _sprites;
};

} // namespace Game::Meta::Shop
