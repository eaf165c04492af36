/*
 * Fills a list item from one reward: its identifier is looked up among the shop's rewardables,
 * which supply the picture and the name, while the count comes from the reward itself. The item
 * creates its own sprite, reuses it while the name stays the same and destroys it when the item is
 * destroyed.
 */
#include "game/meta/shop/rewardlists/RewardListViewItem.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

void RewardListViewItem::Initialize(std::shared_ptr<RewardData> reward) {
    // A null reward leaves the item as it was, _rewardable included.
    if (!reward) {
        return;
    }
    const IRewardableContainer* rewardables = ShopCard::Rewardables();
    _rewardable = rewardables ? rewardables->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
    if (_image && _rewardable) {
        ShowSprite(_image.Get(), _rewardable->RewardsSprites().ShopSprite);
    }
    if (_nameText) {
        _nameText->SetText(_rewardable ? Core::LocaHelper::GetText(_rewardable->RewardCardNameLocKey())
                                       : std::string());
    }
    if (_countText) {
        // N0 is the .NET format for a whole number with group separators, so 1234 appears as
        // x1,234 in an English culture, unlike the plain x1234 of RewardItemInfiniteOffer.
        _countText->SetText(kit::StringFormat::Format("x{0:N0}", reward->Amount));
    }
}

void RewardListViewItem::ShowSprite(engine::Image* image, const std::string& name) {
    if (!_sprite || _sprite->name() != name) {
        if (_sprite) {
            engine::Object::Destroy(_sprite.Get());
        }
        _sprite = engine::Object::Create<engine::Sprite>(name);
    }
    image->SetSprite(_sprite.Get());
}

void RewardListViewItem::OnDestroy() {
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Meta::Shop
