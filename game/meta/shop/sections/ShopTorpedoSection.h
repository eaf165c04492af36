#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/screen/ShopSection.h"

namespace Game::Meta::Shop {

class ShopTorpedoCard;

// Torpedo packs: a card that shows n torpedoes takes the products of exactly
// n enabled torpedo rewards, in section order; a card left without one is
// hidden with its slot.
class ShopTorpedoSection final : public ShopSection {
public:
    std::vector<engine::Ref<ShopTorpedoCard>> _cards;

    ShopSectionType SectionType() const override { return ShopSectionType::Ammo; }

protected:
    void Initialize() override;
    void UpdateCards() override {}
};

} // namespace Game::Meta::Shop
