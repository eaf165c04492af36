#pragma once

#include <string>

#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// A designer's data asset that presents one reward identity ("Rewardables/
// <kind>/<name>" among the assets): its pictures and its card title's key.
// Each kind names the identity it presents; by default its icons fly to a
// counter and it gets no card of its own.
class Rewardable : public IRewardable {
public:
    const Shop::RewardsSprites& RewardsSprites() const override { return _rewardsSprites; }
    const std::string& RewardCardNameLocKey() const override { return _rewardCardNameLocKey; }
    bool ShowDoober() const override { return true; }
    bool ShowRewardCard() const override { return false; }

    void SetLocaKey(std::string key) { _rewardCardNameLocKey = std::move(key); }
    Shop::RewardsSprites& MutableSprites() { return _rewardsSprites; }

    static void Describe(kit::TypeBuilder<Rewardable>& type);

protected:
    Rewardable() = default;

private:
    Shop::RewardsSprites _rewardsSprites;
    std::string _rewardCardNameLocKey;
};

} // namespace Game::Meta::Shop
