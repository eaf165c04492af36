#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/boosters/BoosterViewProvider.h"
#include "game/meta/shop/offervariants/OfferVariantUi.h"

namespace Game::Meta::Shop {

// A booster: its icon and its name.
class BoosterVariantUi final : public OfferVariantUi<BoosterVariantData> {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _nameText;
    // The shipped look of the boosters when none is set.
    std::shared_ptr<Core::UI::BoosterViewProvider> _viewProvider;

protected:
    void InitializeWith(const BoosterVariantData& data) override;
};

} // namespace Game::Meta::Shop
