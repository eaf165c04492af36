#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/screen/ShopSection.h"

namespace Game::Meta::Shop {

class ShopSkipitCard;

// Zeradov packs, one product per card in section order. Cards beyond the
// products are left as they are; products beyond the cards are left out,
// logged once per section.
class ShopZeradovSection final : public ShopSection {
public:
    std::vector<engine::Ref<ShopSkipitCard>> _zeradovCards;

    ShopSectionType SectionType() const override { return ShopSectionType::Zeradov; }

protected:
    void Initialize() override;
    void UpdateCards() override {}

private:
    bool _extraLogged = false;
};

} // namespace Game::Meta::Shop
