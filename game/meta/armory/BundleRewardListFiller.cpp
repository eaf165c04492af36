/*
 * Shows rewards in a placeholder object, giving it a list view on first use and passing the
 * rewards to that view on each call.
 */
#include "game/meta/armory/BundleRewardListFiller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"

namespace Game::Meta::Armory {

namespace {

Shop::BundleRewardListView* MakeList(engine::GameObject& placeholder) {
    auto* rect = placeholder.GetComponent<engine::RectTransform>();
    // The item below needs a RectTransform as its parent, so a plain placeholder gets one.
    if (!rect) {
        rect = placeholder.AddComponent<engine::RectTransform>();
    }
    auto* list = placeholder.AddComponent<Shop::BundleRewardListView>();
    engine::RectTransform* itemRect = engine::UiFactory::CreateRect("_item", rect);
    auto* item = itemRect->gameObject()->AddComponent<Shop::BundleRewardListViewItem>();
    item->_image = engine::UiFactory::CreateImage("_image", itemRect);
    item->_text = engine::UiFactory::CreateText("_text", itemRect, "");
    list->_items.emplace_back(item);
    return list;
}

} // namespace

void BundleRewardListFiller::Fill(engine::GameObject& placeholder, const RewardList& rewards) {
    // The component on the placeholder is the only record that a list was made; the filler itself
    // keeps no state and can serve many placeholders.
    Shop::BundleRewardListView* list = placeholder.GetComponent<Shop::BundleRewardListView>();
    if (!list) {
        list = MakeList(placeholder);
    }
    list->Initialize(rewards, nullptr);
}

} // namespace Game::Meta::Armory
