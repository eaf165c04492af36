#pragma once

#include <string>

#include "game/meta/shop/types/OtherRewardType.h"
#include "game/meta/shop/rewardables/Rewardable.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The look of a reward of another kind (extra torpedoes): no card, no flying icons.
class OtherRewardable final : public Rewardable {
public:
    Shop::OtherRewardType OtherRewardType = Shop::OtherRewardType::None;

    Shop::RewardIdentifier RewardIdentifier() const override { return Shop::RewardIdentifier(OtherRewardType); }
    bool ShowDoober() const override { return false; }
    bool ShowRewardCard() const override { return false; }

    static void Describe(kit::TypeBuilder<OtherRewardable>& type);
};

} // namespace Game::Meta::Shop
