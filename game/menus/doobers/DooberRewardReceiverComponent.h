#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/types/IRewardReceiver.h"

namespace Game::Menus {

// A currency's landing point that a screen names itself as the receiver of
// the icons it sends; it never registers and does nothing when they arrive.
class DooberRewardReceiverComponent final : public engine::MonoBehaviour, public IRewardReceiver {
public:
    Data::CurrencyType _rewardType = Data::CurrencyType::UpgradePoints;
    int32_t _rewardPriority = 0;

    Meta::Shop::RewardIdentifier Identifier() const override { return Meta::Shop::RewardIdentifier(_rewardType); }
    engine::Vector2 ScreenPosition() const override;
    int32_t Priority() const override { return _rewardPriority; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>&) override {}
};

} // namespace Game::Menus
