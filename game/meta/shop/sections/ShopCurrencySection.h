#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/screen/ShopSection.h"

namespace Game::Meta::Shop {

// Currency packs, one product per card in section order; a card without a
// currency product is hidden with its slot, and products beyond the cards
// are not shown.
class ShopCurrencySection : public ShopSection {
public:
    std::vector<engine::Ref<ShopCard>> _cards;

    ShopSectionType SectionType() const override { return ShopSectionType::Currency; }

protected:
    void Initialize() override;
    void UpdateCards() override {}
};

} // namespace Game::Meta::Shop
