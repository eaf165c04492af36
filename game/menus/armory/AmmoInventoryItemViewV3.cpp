/*
 * Adds the ammunition's picture to the base card: after the base set-up, Initialize shows a sprite
 * named by the blueprint, which the card creates, keeps and destroys itself.
 */
#include "game/menus/armory/AmmoInventoryItemViewV3.h"

#include <string>

#include "game/battle/weapons/ammo/AmmoBlueprint.h"

namespace Game::Menus {

void AmmoInventoryItemViewV3::Initialize(const Weapons::AmmoBlueprint& ammo, ViewState state,
                                         const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) {
    AmmoInventoryItemViewBase::Initialize(ammo, state, unlockConfig);
    ShowPicture(ammo);
}

void AmmoInventoryItemViewV3::ShowPicture(const Weapons::AmmoBlueprint& ammo) {
    engine::Image* image = _torpedoImage.Get();
    if (!image) {
        return;
    }
    const std::string& name = ammo.RewardsSprites().SharedSprite;
    engine::Ref<engine::Sprite>& sprite = *_sprite;
    // A sprite is made only when the name changes. The old one is destroyed first, while the card
    // still holds the reference to it.
    if (!sprite || sprite->name() != name) {
        if (sprite) {
            engine::Object::Destroy(sprite.Get());
        }
        sprite = engine::Object::Create<engine::Sprite>(name);
    }
    image->SetSprite(sprite.Get());
}

void AmmoInventoryItemViewV3::OnDestroy() {
    AmmoInventoryItemViewBase::OnDestroy();
    if (engine::Sprite* sprite = _sprite->Get()) {
        engine::Object::Destroy(sprite);
    }
}

} // namespace Game::Menus
