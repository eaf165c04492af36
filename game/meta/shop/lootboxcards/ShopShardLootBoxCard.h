#pragma once

#include "game/meta/shop/lootboxcards/ShopLootBoxCard.h"

namespace Game::Meta::Shop {

// The fleet's shard box: shown only while the fleet mode is unlocked.
class ShopShardLootBoxCard final : public ShopLootBoxCard {
public:
    void UpdateState() override;
};

} // namespace Game::Meta::Shop
