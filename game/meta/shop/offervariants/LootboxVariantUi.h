#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/meta/shop/offervariants/OfferVariantUi.h"

namespace Game::Meta::Shop {

// A loot box: the gold picture for the big ammunition box, else the silver.
class LootboxVariantUi final : public OfferVariantUi<LootboxVariantData> {
public:
    engine::Ref<engine::GameObject> _silver;
    engine::Ref<engine::GameObject> _gold;

protected:
    void InitializeWith(const LootboxVariantData& data) override;
};

} // namespace Game::Meta::Shop
