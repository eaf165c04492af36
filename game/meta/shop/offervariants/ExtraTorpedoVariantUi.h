#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/offervariants/OfferVariantUi.h"

namespace Game::Meta::Shop {

// Extra torpedoes: how many, and the picture of the loss that asks for them.
class ExtraTorpedoVariantUi final : public OfferVariantUi<ExtraTorpedoOfferData> {
public:
    // What shows for one loss reason.
    struct AdditionalVisuals {
        Game::LoseType loseType = Game::LoseType::None;
        std::vector<engine::Ref<engine::GameObject>> enabledTargets;
    };

    engine::Ref<engine::Text> _countText;
    std::vector<AdditionalVisuals> _additional;

protected:
    void InitializeWith(const ExtraTorpedoOfferData& data) override;
};

} // namespace Game::Meta::Shop
