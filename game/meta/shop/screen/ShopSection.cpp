/*
 * Runs the life of one shop section: an opening looks up the services and the configuration, lets
 * the subclass fill its cards, and then records which cards are active. Subclasses supply
 * Initialize and UpdateCards and draw on Products, Purchases, Join and ShowWithSlot, which depend
 * on what OnOpening has stored. Clicks travel from a card through the handler set by Join to
 * CardClicked, while bus signals lead to UpdateCardsInternal. StartTransitions animates the
 * recorded cards, so it needs an opening first.
 */
#include "game/meta/shop/screen/ShopSection.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {
namespace {

// Asks the Meta context first and falls back to Project, also when Meta reports success but hands
// back null. The result is null when neither has the service, so callers must check it.
template <class T> T* SectionService() {
    T* found = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, found) || !found) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found);
    }
    return found;
}

// Walks the hierarchy depth first, parents before children, which sets the order of the stagger.
// An inactive node ends its branch, so a card under a hidden slot is left out even if its own flag
// is still on.
void CollectActiveCards(engine::Transform* node, std::vector<engine::Ref<ShopCard>>& out) {
    if (!node || !node->gameObject()->activeSelf()) {
        return;
    }
    if (ShopCard* card = node->gameObject()->GetComponent<ShopCard>()) {
        out.emplace_back(card);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        CollectActiveCards(node->GetChild(i), out);
    }
}

} // namespace

Core::ObservableEvent<ShopCard*>& ShopSection::CardClicked() {
    if (!*_cardClicked) {
        *_cardClicked = std::make_unique<Core::ObservableEvent<ShopCard*>>();
    }
    return **_cardClicked;
}

// The order matters: Products and Purchases read the members set first, Initialize fills cards
// that UpdateCards then refreshes, and the active cards are collected last because both calls may
// show or hide some.
void ShopSection::OnOpening() {
    _purchaseManager = SectionService<Online::PKPurchaseManager>();
    _bus = SectionService<kit::SignalBus>();
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    // Null until the configuration has finished starting; Products then returns an empty list.
    _purchaseConfig = config && config->InitFinished()
                          ? &config->Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>().GetDeserialized()
                          : nullptr;
    // Drops the handles of an earlier opening, so the list holds one pair of subscriptions however
    // often the section opens.
    _disposables->clear();
    if (_bus) {
        _disposables->push_back(
            _bus->Subscribe<Online::PurchaseResultSignal>([this](const Online::PurchaseResultSignal&) {
                UpdateCardsInternal();
            }));
        _disposables->push_back(
            _bus->Subscribe<Core::VehicleUnlockedSignal>([this](const Core::VehicleUnlockedSignal&) {
                UpdateCardsInternal();
            }));
    }
    Initialize();
    UpdateCards();
    _activeShopCards->clear();
    CollectActiveCards(transform(), *_activeShopCards);
    _activeFilled = true;
}

void ShopSection::OnClosing() {
    _disposables->clear();
    // Listeners of CardClicked last for one opening and have to be added again after a closing.
    CardClicked().Clear();
}

// Cards may appear or vanish in UpdateCards, so the layout is marked afterwards. The list of
// active cards stays as the last opening left it.
void ShopSection::UpdateCardsInternal() {
    UpdateCards();
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
}

std::vector<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>> ShopSection::Products() const {
    if (!_purchaseConfig) {
        return {};
    }
    return _purchaseConfig->GetProductsInSection(SectionType());
}

void ShopSection::Join(ShopCard& card) {
    // Each opening joins its cards afresh; the card keeps no older handler.
    card.Clicked().Clear();
    card.Clicked() += [this](ShopCard* clicked) { CardClicked().SafeInvoke(clicked); };
}

void ShopSection::ShowWithSlot(ShopCard& card, bool shown) {
    if (engine::Transform* slot = card.transform()->parent()) {
        slot->gameObject()->SetActive(shown);
    }
    card.gameObject()->SetActive(shown);
}

void ShopSection::ShowSelf(bool shown) {
    gameObject()->SetActive(shown);
}

Lumarth::UIFramework::TransitionCallbackStruct ShopSection::StartTransitions(bool isIntro) {
    if (!_activeFilled) {
        kit::Log::Error("No badges were registered!");
        return {};
    }
    // With three live cards the tweens start at 0, 0.01 and 0.02 s and the last ends at 0.17 s,
    // while SeqLength is 0.15 + 3 * 0.01 = 0.18 s. Cards that no longer exist take no stagger step
    // but still count towards SeqLength.
    Lumarth::UIFramework::TransitionCallbackStruct result;
    result.Sequence = kit::Tweens::Sequence();
    int index = 0;
    for (const engine::Ref<ShopCard>& ref : *_activeShopCards) {
        ShopCard* card = ref.Get();
        if (!card) {
            continue;
        }
        // Sets the starting scale at once, so an intro card is not seen at full size while it
        // waits for its turn.
        card->transform()->SetLocalScale(isIntro ? engine::Vector3(0.0f, 0.0f, 0.0f) : engine::Vector3(1.0f, 1.0f, 1.0f));
        result.Sequence.Insert(
            CardStaggerSeconds * static_cast<float>(index),
            engine::TransformTweens::DOScale(card->transform(), isIntro ? 1.0f : 0.0f, CardTweenSeconds)
                .SetEase(isIntro ? kit::Ease::OutQuad : kit::Ease::InQuad));
        ++index;
    }
    result.SeqLength = CardTweenSeconds + CardStaggerSeconds * static_cast<float>(_activeShopCards->size());
    return result;
}

void ShopSection::OnDestroy() {
    _disposables->clear();
    // Checks the pointer directly because CardClicked() would create the event just to clear it.
    if (*_cardClicked) {
        (*_cardClicked)->Clear();
    }
}

const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* ShopSection::AmmoConfig() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished()
               ? &config->Get<Pellan::PellanKeltaIntegration::Load::AmmoConfiguration>().GetDeserialized()
               : nullptr;
}

} // namespace Game::Meta::Shop
