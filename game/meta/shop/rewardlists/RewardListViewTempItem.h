#pragma once

#include "game/meta/shop/rewardlists/RewardListViewItem.h"

namespace Game::Meta::Shop {

// A list item whose picture depends on the kind: currencies show their
// picture, ammunition shows it on its own image.
class RewardListViewTempItem : public RewardListViewItem {
public:
    engine::Ref<engine::Image> AmmoRewardImage;

    void Initialize(std::shared_ptr<RewardData> reward) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Sprite> _ammoSprite;
};

} // namespace Game::Meta::Shop
