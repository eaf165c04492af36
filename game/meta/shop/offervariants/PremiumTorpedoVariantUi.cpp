/*
 * Shows the premium ammunition's count, short name and shop picture, and owns the sprite it
 * creates for the picture.
 */
#include "game/meta/shop/offervariants/PremiumTorpedoVariantUi.h"

#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

void PremiumTorpedoVariantUi::InitializeWith(const PremiumTorpedoOfferData& data) {
    gameObject()->SetActive(data.Count > 0);
    if (_countText) {
        _countText->SetText(kit::StringFormat::Format("x{0}", data.Count));
    }
    // The count is already set by now; without ammunition, the name and picture stay as they were.
    if (!data.Ammo) {
        return;
    }
    if (_nameText) {
        _nameText->SetText(Core::LocaHelper::GetText(data.Ammo->LocalizationKeys().ShortNameKey));
    }
    const std::string& picture = data.Ammo->RewardsSprites().ShopSprite;
    if (_image && !picture.empty()) {
        // The earlier sprite is destroyed before its reference is overwritten, since this view
        // holds it and would otherwise lose track of it.
        if (_sprite) {
            engine::Object::Destroy(_sprite.Get());
        }
        _sprite = engine::Object::Create<engine::Sprite>(picture);
        _image->SetSprite(_sprite.Get());
    }
}

void PremiumTorpedoVariantUi::OnDestroy() {
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Meta::Shop
