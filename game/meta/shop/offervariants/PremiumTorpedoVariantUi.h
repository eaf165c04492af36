#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/offervariants/OfferVariantUi.h"

namespace Game::Meta::Shop {

// Premium ammunition: how many, its short name and its shop picture.
class PremiumTorpedoVariantUi final : public OfferVariantUi<PremiumTorpedoOfferData> {
public:
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Image> _image;

protected:
    void InitializeWith(const PremiumTorpedoOfferData& data) override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Meta::Shop
