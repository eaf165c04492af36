#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/shop/offervariants/OfferVariantUi.h"
#include "game/meta/shop/rewardcards/VehicleRewardCard.h"

namespace Game::Meta::Shop {

// A vehicle on its reward card, with the rewards bundled with it.
class VehicleVariantUi final : public OfferVariantUi<VehicleVariantData> {
public:
    engine::Ref<VehicleRewardCard> _rewardCard;

protected:
    void InitializeWith(const VehicleVariantData& data) override;
};

} // namespace Game::Meta::Shop
