/*
 * Declares the upgrade view, whose public references are filled from outside and whose private
 * sprite it manages itself.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/offervariants/OfferVariantUi.h"

namespace Game::Meta::Shop {

// An upgrade's next level: its value now and after.
class UpgradeVariantUi final : public OfferVariantUi<UpgradeVariantData> {
public:
    // These four may be left empty; InitializeWith skips the missing ones.
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _prevValue;
    engine::Ref<engine::Text> _nextValue;
    engine::Ref<engine::Image> _icon;

protected:
    void InitializeWith(const UpgradeVariantData& data) override;
    void OnDestroy() override;

private:
    // Created from the data's sprite name and destroyed by this view, so nothing else should
    // destroy it.
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Meta::Shop
