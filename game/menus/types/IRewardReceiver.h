#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/MathTypes.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Menus {

// Anything reward icons can fly to: a currency counter, an ammunition item.
// The icons of a reward go to the receiver of its identifier with the
// smallest priority value.
class IRewardReceiver {
public:
    virtual ~IRewardReceiver() = default;

    virtual Meta::Shop::RewardIdentifier Identifier() const = 0;
    // The x and y of its world position.
    virtual engine::Vector2 ScreenPosition() const = 0;
    virtual int32_t Priority() const = 0;
    // The icons of the reward have arrived here.
    virtual void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) = 0;

protected:
    IRewardReceiver() = default;
    IRewardReceiver(const IRewardReceiver&) = default;
    IRewardReceiver& operator=(const IRewardReceiver&) = default;
};

} // namespace Game::Menus
