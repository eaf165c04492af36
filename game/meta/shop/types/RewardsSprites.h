#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The pictures of one reward wherever it is shown, by sprite name, and the
// template of its reward card.
struct RewardsSprites {
    std::string ShopSprite;
    std::string BattleUISprite;
    std::string MinimalisticBattleUISprite;
    std::string SharedSprite;
    std::string DooberSprite;
    std::string RewardCardSprite;
    std::string RewardCardTemplate;

    // One picture for the shop, the generic icon and the card.
    void SetSprite(const std::string& sprite) {
        ShopSprite = sprite;
        SharedSprite = sprite;
        RewardCardSprite = sprite;
    }

    static void Describe(kit::TypeBuilder<RewardsSprites>& type);
};

// An extra item listed with a reward, for display only.
struct AdditionalReward {
    std::string Sprite;
    std::string LocKey;

    static void Describe(kit::TypeBuilder<AdditionalReward>& type);
};

} // namespace Game::Meta::Shop
