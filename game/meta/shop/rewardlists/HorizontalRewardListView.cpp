/*
 * Fills one item for each reward and keeps the items between calls: missing ones are cloned from
 * the first and placed under its parent, while surplus ones are hidden so that a later, longer
 * list can reuse them.
 */
#include "game/meta/shop/rewardlists/HorizontalRewardListView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/meta/shop/rewardlists/RewardListViewItem.h"

namespace Game::Meta::Shop {

void HorizontalRewardListView::Initialize(const std::vector<std::shared_ptr<RewardData>>& rewards) {
    // The first item is the model for the copies, so without it nothing is shown or changed.
    if (_items.empty() || !_items.front()) {
        return;
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i >= _items.size()) {
            RewardListViewItem& first = *_items.front();
            _items.emplace_back(engine::Object::Instantiate(&first, first.transform()->parent()));
        }
        _items[i]->gameObject()->SetActive(true);
        _items[i]->Initialize(rewards[i]);
    }
    for (size_t i = rewards.size(); i < _items.size(); ++i) {
        if (_items[i]) {
            _items[i]->gameObject()->SetActive(false);
        }
    }
}

} // namespace Game::Meta::Shop
