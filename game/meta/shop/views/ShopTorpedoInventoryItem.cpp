/*
 * Draws a torpedo in the shop list with the sprite named by the shop's reward data. Initialize can
 * run repeatedly on one item; the item owns the sprite it creates and frees it on replacement or
 * destruction.
 */
#include "game/meta/shop/views/ShopTorpedoInventoryItem.h"

#include <string>

#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"

namespace Game::Meta::Shop {

void ShopTorpedoInventoryItem::Initialize(const Weapons::AmmoBlueprint& ammo, Menus::AmmoInventoryViewState state,
                                          const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlock) {
    static_cast<void>(state);
    // The caller's state is dropped, so a torpedo that still needs unlocking in the armory shows
    // as Enabled here.
    Menus::AmmoInventoryItemViewBase::Initialize(ammo, Menus::AmmoInventoryViewState::Enabled, unlock);
    const IRewardableContainer* rewardables = ShopCard::Rewardables();
    const IRewardable* rewardable =
        rewardables ? rewardables->GetByIdentifier(RewardIdentifier(RewardType::Ammo, ammo.Identifier())) : nullptr;
    // Without an icon or an entry for this ammunition, the picture is left as the base class set
    // it.
    if (!_icon || !rewardable) {
        return;
    }
    const std::string& name = rewardable->RewardsSprites().ShopSprite;
    // A rebuild with the same picture keeps the sprite instead of making another.
    if (!_sprite || _sprite->name() != name) {
        if (_sprite) {
            engine::Object::Destroy(_sprite.Get());
        }
        _sprite = engine::Object::Create<engine::Sprite>(name);
    }
    _icon->SetSprite(_sprite.Get());
}

void ShopTorpedoInventoryItem::OnDestroy() {
    Menus::AmmoInventoryItemViewBase::OnDestroy();
    // Empty if Initialize never got as far as making one.
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Meta::Shop
