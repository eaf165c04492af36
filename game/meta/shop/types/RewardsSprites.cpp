/*
 * Describes the two picture structs to the reflection layer, giving each field the JSON key it is
 * stored under.
 */
#include "game/meta/shop/types/RewardsSprites.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

// The keys are written out as text, so renaming a C++ member leaves the JSON unchanged, while
// editing a key here breaks existing data.
void RewardsSprites::Describe(kit::TypeBuilder<RewardsSprites>& type) {
    using C = RewardsSprites;
    type.Name("Game.Meta.Shop.RewardsSprites");
    type.Field("ShopSprite", &C::ShopSprite).Json("ShopSprite");
    type.Field("BattleUISprite", &C::BattleUISprite).Json("BattleUISprite");
    type.Field("MinimalisticBattleUISprite", &C::MinimalisticBattleUISprite).Json("MinimalisticBattleUISprite");
    type.Field("SharedSprite", &C::SharedSprite).Json("SharedSprite");
    type.Field("DooberSprite", &C::DooberSprite).Json("DooberSprite");
    type.Field("RewardCardSprite", &C::RewardCardSprite).Json("RewardCardSprite");
    type.Field("RewardCardTemplate", &C::RewardCardTemplate).Json("RewardCardTemplate");
}

// Both fields are plain text: a sprite name and a key, not the translated words.
void AdditionalReward::Describe(kit::TypeBuilder<AdditionalReward>& type) {
    type.Name("Game.Meta.Shop.AdditionalReward");
    type.Field("Sprite", &AdditionalReward::Sprite).Json("Sprite");
    type.Field("LocKey", &AdditionalReward::LocKey).Json("LocKey");
}

} // namespace Game::Meta::Shop
