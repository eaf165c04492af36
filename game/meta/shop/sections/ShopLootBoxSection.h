#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/screen/ShopSection.h"

namespace engine {
class Transform;
}

namespace Game::Meta::Shop {

class ShopLootBoxCard;

// The loot boxes the configuration puts in the shop, made once per section
// from their rewardables' card templates (highest shop order first, before
// the key cards), and the key packs while some box sells for keys. The box
// cards buy and open their boxes themselves.
class ShopLootBoxSection final : public ShopSection {
public:
    engine::Ref<engine::Transform> _lootboxParent;
    std::vector<engine::Ref<ShopCard>> _keyCards;
    std::vector<engine::Ref<ShopLootBoxCard>> _cards;

    ShopSectionType SectionType() const override { return ShopSectionType::LootBox; }

protected:
    void Initialize() override;
    void UpdateCards() override;

private:
    void InstantiateLootBoxes();
    void UpdateKeys();

    bool _initialized = false;
};

} // namespace Game::Meta::Shop
