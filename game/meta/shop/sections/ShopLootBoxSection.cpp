/*
 * Builds loot box cards from the configuration and decides whether the key packs beside them are
 * offered. The box cards are made at the first opening and kept in _cards, and later openings and
 * refreshes only update them. Key cards are worked out again at each refresh, after the box cards,
 * because they depend on which box cards are active. The box cards come from prefabs named by the
 * rewardables, whereas the key cards are already in the scene and are filled from the section's
 * products.
 */
#include "game/meta/shop/sections/ShopLootBoxSection.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/lootbox/LootBoxConfigDeserialized.h"
#include "game/data/config/sections/lootbox/LootBoxConfiguration.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/lootboxcards/ShopLootBoxCard.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop {
namespace {

Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration* Boxes() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? &config->Get<Pellan::PellanKeltaIntegration::Load::LootBoxConfiguration>()
                                            : nullptr;
}

} // namespace

// Runs its body once per section object. Later openings still reach UpdateKeys through
// UpdateCards, which the base class calls right after this.
void ShopLootBoxSection::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    InstantiateLootBoxes();
    UpdateKeys();
}

void ShopLootBoxSection::InstantiateLootBoxes() {
    engine::Transform* parent = _lootboxParent.Get();
    if (!parent) {
        return;
    }
    // Counts down because each immediate destruction shortens the child list; counting up would
    // skip the sibling that moves into the freed index. Children without a loot box card, such as
    // other layout elements, stay.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->GetComponent<ShopLootBoxCard>()) {
            engine::Object::DestroyImmediate(child->gameObject());
        }
    }
    _cards.clear();
    auto* boxes = Boxes();
    const IRewardableContainer* rewardables = ShopCard::Rewardables();
    if (!boxes || !rewardables) {
        return;
    }
    // Holds pointers into the configuration's own data, so they are used only within this method
    // and nothing is copied for sorting.
    std::vector<const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData*> shown;
    for (const auto& box : boxes->GetDeserialized().LootBoxConfigDatas) {
        if (box.ShowInShop) {
            shown.push_back(&box);
        }
    }
    // Sorted ascending because each new card is then moved to the front: shop orders 1, 2, 3 end
    // up on screen as 3, 2, 1. Boxes of equal order therefore appear in reverse configuration
    // order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto* a, const auto* b) { return a->ShopOrder < b->ShopOrder; });
    engine::PrefabRegistry& prefabs = gameObject()->engine().Prefabs();
    for (const auto* box : shown) {
        // The cast gives null both for an unknown identifier and for a rewardable of another kind,
        // and such a box is skipped.
        const auto* rewardable = dynamic_cast<const LootBoxRewardable*>(
            rewardables->GetByIdentifier(RewardIdentifier(RewardType::LootBox, box->Identifier)));
        if (!rewardable) {
            continue;
        }
        if (!prefabs.Contains(rewardable->ShopCard)) {
            kit::Log::Error("The shop has no card \"" + rewardable->ShopCard + "\" for the loot box " +
                            box->Identifier + "; it is not shown");
            continue;
        }
        engine::InstantiateParams params;
        params.parent = parent;
        ShopLootBoxCard* card = prefabs.Instantiate<ShopLootBoxCard>(rewardable->ShopCard, params);
        if (!card) {
            continue;
        }
        card->gameObject()->SetName("LootBoxCard_" + box->Identifier);
        // The card gets its own copy, so it does not depend on the lifetime of the container's
        // object.
        card->_lootBoxRewardable = std::make_shared<LootBoxRewardable>(*rewardable);
        card->transform()->SetAsFirstSibling();
        _cards.emplace_back(card);
    }
}

// Key packs are shown only while at least one active box card has a key price above zero. Without
// the box configuration no box counts, so the key cards are all hidden.
void ShopLootBoxSection::UpdateKeys() {
    bool keyBox = false;
    auto* boxes = Boxes();
    for (const auto& ref : _cards) {
        ShopLootBoxCard* card = ref.Get();
        if (!card || !card->gameObject()->activeSelf() || !card->_lootBoxRewardable || !boxes) {
            continue;
        }
        const auto* config = boxes->FindConfigFor(card->_lootBoxRewardable->Identifier);
        keyBox = keyBox || (config && config->KeyPrice > 0);
    }
    const auto products = Products();
    const RewardIdentifier key(Data::CurrencyType::Key);
    for (size_t i = 0; i < _keyCards.size(); ++i) {
        ShopCard* card = _keyCards[i].Get();
        if (!card) {
            continue;
        }
        // Key card i looks only at product i of the section. If product 0 holds keys and product 1
        // does not, card 1 is hidden even when product 2 holds keys. The size check guards the
        // access that follows it.
        const bool filled = keyBox && Purchases() && i < products.size() && products[i]->HasReward(key);
        ShowWithSlot(*card, filled);
        if (filled) {
            const auto currencies = products[i]->GetRewards<CurrencyReward>();
            card->Initialize(*Purchases(), products[i], currencies.empty() ? nullptr : currencies.front(), true);
            Join(*card);
        }
    }
}

void ShopLootBoxSection::UpdateCards() {
    for (const auto& ref : _cards) {
        if (ShopLootBoxCard* card = ref.Get()) {
            card->UpdateState();
        }
    }
    // Comes after the box cards' update, so that the active flags it reads are current.
    UpdateKeys();
}

} // namespace Game::Meta::Shop
