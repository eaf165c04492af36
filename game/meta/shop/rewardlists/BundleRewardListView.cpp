/*
 * Turns rewards and extras into picture-and-text entries and lays them out on a row of reusable
 * items. Both Initialize overloads end in Show, which matches entries to items by index, clones
 * the first item when there are too few and hides those left over. The sprites it creates are kept
 * in a shared list until OnDestroy destroys them.
 */
#include "game/meta/shop/rewardlists/BundleRewardListView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/rewardlists/BundleRewardListViewItem.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/OtherRewardType.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Meta::Shop {

// Only one currency and one kind of other reward have their own wording. Everything else,
// including the remaining currencies, falls through to the plain amount with grouped digits and no
// decimals.
std::string BundleRewardListView::GetRewardText(const RewardData& reward) {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward)) {
        if (currency->CurrencyType == Data::CurrencyType::Zeradov) {
            return Core::LocaHelper::GetText("shop_popup_gato_zeradov_count", reward.Amount);
        }
    }
    if (const auto* other = dynamic_cast<const OtherReward*>(&reward)) {
        if (other->OtherRewardType == OtherRewardType::AdditionalTorpedoes) {
            return kit::StringFormat::Format("+ {0} {1}", reward.Amount,
                                             Core::LocaHelper::GetText("offer_gato-bundle_extra-torpedos"));
        }
    }
    return kit::StringFormat::Format("{0:N0}", reward.Amount);
}

BundleRewardListView::Entry BundleRewardListView::GetInfoFromReward(const RewardData& reward,
                                                                    const IRewardableContainer* container) {
    // Without a container or a matching rewardable the sprite name stays empty, but the entry is
    // still listed with its text.
    const IRewardable* rewardable = container ? container->GetByIdentifier(reward.RewardIdentifier()) : nullptr;
    return {rewardable ? rewardable->RewardsSprites().RewardCardSprite : std::string(), GetRewardText(reward)};
}

void BundleRewardListView::Initialize(const RewardList& rewards, const std::vector<AdditionalReward>* additional,
                                      const std::string& description) {
    static_cast<void>(description);
    const IRewardableContainer* container = ShopCard::Rewardables();
    std::vector<Entry> entries;
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        // Skipped rewards leave no gap, since entries are packed in order: a submarine, a currency
        // and two extras give three entries, the currency first.
        if (reward && reward->RewardType() != RewardType::Submarine) {
            entries.push_back(GetInfoFromReward(*reward, container));
        }
    }
    if (additional) {
        for (const AdditionalReward& extra : *additional) {
            entries.push_back({extra.Sprite, Core::LocaHelper::GetText(extra.LocKey)});
        }
    }
    Show(entries);
}

void BundleRewardListView::Initialize(const std::vector<AdditionalReward>& additional) {
    Initialize(RewardList{}, &additional);
}

void BundleRewardListView::Show(const std::vector<Entry>& entries) {
    // With no first item there is nothing to fill or clone, so only the visibility of the whole
    // list is updated.
    if (_items.empty() || !_items.front()) {
        gameObject()->SetActive(!entries.empty());
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i >= _items.size()) {
            // This refers to the item itself, not to its slot in the vector, so it doesn't depend
            // on the slots staying put when the vector grows. With two items and four entries,
            // indexes 2 and 3 are cloned under the same parent.
            BundleRewardListViewItem& first = *_items.front();
            engine::GameObject* copy = engine::Object::Instantiate(first.gameObject(), first.transform()->parent());
            _items.emplace_back(copy->GetComponent<BundleRewardListViewItem>());
        }
        BundleRewardListViewItem& item = *_items[i];
        item.gameObject()->SetActive(true);
        if (item._image && !entries[i].Sprite.empty()) {
            engine::Sprite* sprite = engine::Object::Create<engine::Sprite>(entries[i].Sprite);
            // Recorded here so that OnDestroy can find it; a later Show adds to the record and
            // doesn't clear it.
            _sprites->emplace_back(sprite);
            item._image->SetSprite(sprite);
        }
        if (item._text) {
            item._text->SetText(entries[i].Text);
        }
    }
    // Items beyond the entries are hidden, not destroyed, so a later and longer list can use them
    // again. With five items and two entries, indexes 2 to 4 go dark.
    for (size_t i = entries.size(); i < _items.size(); ++i) {
        if (_items[i]) {
            _items[i]->gameObject()->SetActive(false);
        }
    }
    gameObject()->SetActive(!entries.empty());
}

void BundleRewardListView::OnDestroy() {
    for (const engine::Ref<engine::Sprite>& sprite : *_sprites) {
        if (sprite) {
            engine::Object::Destroy(sprite.Get());
        }
    }
    // Emptied after the loop so that no references to destroyed sprites remain.
    _sprites->clear();
}

} // namespace Game::Meta::Shop
