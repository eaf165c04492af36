#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/meta/shop/rewardlists/RewardListViewItem.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Meta::Shop {

// A row of rewards, one item each (the first item copied as needed).
class HorizontalRewardListView : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<RewardListViewItem>> _items;

    void Initialize(const std::vector<std::shared_ptr<RewardData>>& rewards);
};

} // namespace Game::Meta::Shop
