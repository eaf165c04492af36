/*
 * Builds the offer screen's prefabs and runs the screen from opening to destruction. Each opening
 * resolves the services, makes one card per product of the chain and links each card to the one at
 * the next place; once open, the countdown starts and the intro may play. A press on a card goes
 * back out through Properties->PurchaseRequested. The scroll animations share _sequence, so
 * starting one ends the one before it. Properties->PlayIntroAnim and then _introHold keep
 * FocusOnCard from moving the row while an intro is due or resting at the far end.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOffersScreenBase.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UITransition.h"
#include "engine/ui/UiTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/store/PurchaseConfigurationV3.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferChain.h"
#include "game/meta/shop/infiniteoffer/InfinityOfferCountdownView.h"
#include "game/meta/shop/infiniteoffer/cards/IapBundleCard.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardTemplateContainer.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardTemplates.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferFreeCardBase.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferVehicleCardBackgroundContainer.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Task.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Shop {

namespace {

using Meta::Shop::CardState;
using Meta::Shop::InfiniteOfferCardBase;
using Pellan::PellanKeltaIntegration::Load::InfiniteOfferPriceType;
using Pellan::PellanKeltaIntegration::Load::OfferCardType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

} // namespace

// Makes the parts that both screens share and stores them in the screen's fields. cardsParent is
// the scroll view's own content, so moving it and scrolling the view act on the same object.
void InfiniteOffersScreenBase::BuildTree(engine::GameObject& root, InfiniteOffersScreenBase& screen) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("scrollView", rect, false);
    scroll->vertical = false;
    screen.scrollView = scroll;
    screen.cardsParent = scroll->content;
    // The cards stand side by side and the row is as long as they are.
    auto* row = scroll->content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(40.0f);
    // The row neither stretches nor resizes its cards, so each keeps its template's size. Without
    // padding, three cards 300 wide make a row of 3 * 300 + 2 * 40 = 980.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    scroll->content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::Text* countdown = engine::UiFactory::CreateText("countdownView", rect, "");
    countdown->rectTransform()->SetAnchoredPosition({0.0f, 800.0f});
    screen.countdownView = countdown->gameObject()->AddComponent<InfinityOfferCountdownView>();
}

// Registers the prefab the first time a name is seen and returns the screen info for it. A later
// call with the same name keeps the first builder, and with it the first TScreen and placement.
// The placement is captured by value because the registered builder outlives this call.
template <class TScreen>
Lumarth::UIFramework::ScreenInfo InfiniteOffersScreenBase::Register(engine::Engine& engine, std::string_view name,
                                                                    Pellan::PellanKeltaIntegration::Placement placement) {
    const std::string key(name);
    if (!engine.Prefabs().Contains(key)) {
        engine.Prefabs().Register(key, [placement](engine::GameObject& root) {
            auto* screen = root.AddComponent<TScreen>();
            screen->placement = placement;
            BuildTree(root, *screen);
        });
    }
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(key);
    info.LoadOnDemand = true;
    // Every opening rebuilds the chain from the saved card.
    info.DestroyOnClose = true;
    return info;
}

// The template name doubles as the prefab key, so it must differ between screens. The placement
// given here is what AnalyticsPlacement later returns.
Lumarth::UIFramework::ScreenInfo InfiniteOfferScreenDefault::RegisterTemplate(engine::Engine& engine) {
    return Register<InfiniteOfferScreenDefault>(engine, TemplateName,
                                                Pellan::PellanKeltaIntegration::Placement::infinite_offer);
}

Lumarth::UIFramework::ScreenInfo InfiniteOfferScreenVeteransDay::RegisterTemplate(engine::Engine& engine) {
    return Register<InfiniteOfferScreenVeteransDay>(engine, TemplateName,
                                                    Pellan::PellanKeltaIntegration::Placement::veterans_day);
}

// The card prefabs have to be registered before OnOpening instantiates them by name. The number in
// the lifetime token means nothing; only whether the token still exists counts, because Play links
// each sequence to it.
void InfiniteOffersScreenBase::OnCreated() {
    Meta::Shop::InfiniteOfferCardTemplates::Register(gameObject()->engine());
    *_lifetime = std::make_shared<int>(0);
}

// Runs at every opening, so the services come from the scene context that is the latest at that
// moment.
void InfiniteOffersScreenBase::InjectFromLatestScene() {
    Services& services = *_services;
    kit::DiContainer* container = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest);
    ConfigManager* config = nullptr;
    if (container) {
        services.purchases = container->TryResolve<Online::PKPurchaseManager>();
        if (auto* backgrounds = container->TryResolve<Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer>()) {
            // An aliasing shared_ptr with an empty owner points at the container's object without
            // owning it, so dropping it deletes nothing. It still tests as non-null, which skips
            // the load below, and it is valid only while the container keeps the object.
            services.backgrounds = std::shared_ptr<const Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer>(
                std::shared_ptr<const void>(), backgrounds);
        }
        config = container->TryResolve<ConfigManager>();
    }
    if (!services.backgrounds) {
        services.backgrounds = Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer::Load();
    }
    services.templates = Meta::Shop::InfiniteOfferCardTemplateContainer::Load();
    // Without a bound configuration manager the global instance is used. The store pointer taken
    // from it is borrowed, not owned.
    if (!config) {
        config = ConfigManager::Instance();
    }
    services.store =
        config ? &config->Get<Pellan::PellanKeltaIntegration::Load::PurchaseConfigurationV3>().GetDeserialized() : nullptr;
    // A missing service does not stop the opening. Without the store or the templates no card is
    // made; without the purchase manager only free cards enter _cards.
    if (!services.purchases || !services.templates || !services.store) {
        kit::Log::Error("InfiniteOffersScreen: the purchase manager, the card templates or the purchase "
                        "configuration is missing; the chain shows what it can");
    }
}

// The order matters: building needs the services, and joining needs all the cards, since each card
// points at the socket of a later one.
void InfiniteOffersScreenBase::OnOpening() {
    InjectFromLatestScene();
    BuildCards();
    JoinChain();
    *_introHold = Properties && Properties->PlayIntroAnim;
    if (*_introHold && scrollView) {
        // The intro starts at the row's far end, at once: the row is laid out
        // first, so the end is where the last card is.
        _sequence->Kill();
        if (cardsParent) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(cardsParent.Get());
        }
        scrollView->SetHorizontalNormalizedPosition(1.0f);
    }
}

// The countdown gets no callback here, so the screen does nothing itself when time runs out; the
// widget's countdown is the one that fires the finish signal.
void InfiniteOffersScreenBase::OnOpened() {
    if (!Properties) {
        return;
    }
    if (countdownView) {
        countdownView->StartTimer(nullptr, Properties->EventEndingTime);
    }
    if (!Properties->PlayIntroAnim) {
        return;
    }
    // Cleared in the shared Properties so that another opening with them does not repeat the
    // intro. From here _introHold alone holds off focusing.
    Properties->PlayIntroAnim = false;
    if (!scrollView) {
        return;
    }
    // The screen may open within the call that opened it; until the peek
    // turns back, a focus asked for meanwhile would cut it short.
    kit::Sequence peek = kit::Tweens::Sequence();
    // With the default fields the row rests 1 s at the far end and then takes 1 * 2 = 2 s to glide
    // back. The multiplier scales the duration, so 2 would make the glide 4 s, which is slower.
    peek.AppendInterval(_sneakpeekDuration);
    // The hold ends as the glide begins, not when it finishes, so a focus asked for during the
    // glide replaces it.
    peek.AppendCallback([this] { *_introHold = false; });
    peek.Append(engine::UiTweens::DOHorizontalNormalizedPos(scrollView.Get(), 0.0f,
                                                           _sneakpeekSpeedMultiplier * SneakPeekScrollSeconds)
                    .SetEase(kit::Ease::OutQuad));
    Play(peek);
}

// Killing the peek early means its callback may never run, so the hold has to be lifted here as
// well; otherwise FocusOnCard would stay blocked.
void InfiniteOffersScreenBase::OnClosed() {
    _sequence->Kill();
    *_introHold = false;
}

void InfiniteOffersScreenBase::OnDestroyed() {
    _sequence->Kill();
    _lifetime->reset();
    ClearCards();
}

// Starts a scroll animation after ending the running one, so that two never pull the row at once.
// The link ties the sequence to the token that OnDestroyed releases.
void InfiniteOffersScreenBase::Play(kit::Sequence sequence) {
    _sequence->Kill();
    sequence.SetLink(std::weak_ptr<const void>(*_lifetime));
    *_sequence = sequence;
}

// Destroys the card objects before dropping the entries; clearing the map alone would leave the
// old cards standing in the row.
void InfiniteOffersScreenBase::ClearCards() {
    for (auto& [place, card] : *_cards) {
        if (card) {
            engine::Object::Destroy(card->gameObject());
        }
    }
    _cards->clear();
}

// Starts from an empty row, which stays empty without Properties or a store.
// InfiniteOfferChain::Build decides which products get a card and in what order.
void InfiniteOffersScreenBase::BuildCards() {
    ClearCards();
    if (!Properties || !_services->store) {
        return;
    }
    Online::PKPurchaseManager* purchases = _services->purchases;
    // Without a purchase manager every bundle counts as one that cannot be bought.
    const auto canPurchase = [purchases](const std::string& bundleId) {
        return purchases && purchases->CanPurchase(bundleId);
    };
    for (const InfiniteOffersProperties::Product* product :
         Meta::Shop::InfiniteOfferChain::Build(Properties->Products, *_services->store, canPurchase)) {
        BuildCard(*product);
    }
}

// Makes the card for one product from the template of its card type. A product whose template is
// missing or cannot be instantiated is logged and left out, and the loop in BuildCards goes on
// with the next.
void InfiniteOffersScreenBase::BuildCard(const InfiniteOffersProperties::Product& product) {
    const std::string* templateName =
        _services->templates ? _services->templates->GetTemplate(product.CardType) : nullptr;
    InfiniteOfferCardBase* card = nullptr;
    if (templateName && cardsParent) {
        engine::InstantiateParams params;
        params.parent = cardsParent.Get();
        card = gameObject()->engine().Prefabs().Instantiate<InfiniteOfferCardBase>(*templateName, params);
    }
    if (!card) {
        InfiniteOffersDebugUtils::Log(
            "Could not produce card of type " + kit::EnumOf<OfferCardType>().ToText(static_cast<uint64_t>(product.CardType)),
            true);
        return;
    }
    // The place keeps cards made from the same template apart by name: the card at place 3 ends in
    // "_3".
    card->gameObject()->SetName(card->gameObject()->name() + "_" + std::to_string(product.Place));
    card->SetState(Meta::Shop::InfiniteOfferChain::StateOf(product.Place, Properties->CurrentCardPlace));
    // The callback holds the screen and not the properties, so Properties is read when the card is
    // pressed.
    const auto callback = [this](int32_t place) { OnPurchaseRequested(place); };
    // A free card needs neither a store entry nor the purchase manager, so it is finished before
    // those are looked up and still works when they are missing.
    if (product.PriceType == InfiniteOfferPriceType::Free) {
        if (auto* free = dynamic_cast<Meta::Shop::InfiniteOfferFreeCardBase*>(card)) {
            free->Initialize(product, callback);
        }
        (*_cards)[product.Place] = card;
        return;
    }
    const auto store = _services->store->GetByBundleId(product.BundleId);
    if (!store || !_services->purchases) {
        InfiniteOffersDebugUtils::Log(product.BundleId + " is not in purchase config", true);
        return;
    }
    // The card type picks the class to initialize. dynamic_cast gives null when the template
    // carries another class, and Initialize is then not called.
    switch (product.CardType) {
    case OfferCardType::IAPBundle:
        if (auto* bundle = dynamic_cast<Meta::Shop::IapBundleCard*>(card)) {
            bundle->Initialize(*_services->purchases, product, store, store->AllRewards(), callback);
        }
        break;
    case OfferCardType::VehicleBundle:
        if (auto* vehicle = dynamic_cast<Meta::Shop::IapVehicleCard*>(card)) {
            vehicle->Initialize(*_services->purchases, product, store, store->AllRewards(), callback,
                                _services->backgrounds ? _services->backgrounds->GetCardImage(product.BundleId)
                                                       : std::string());
        }
        break;
    case OfferCardType::IAPSingle:
        if (auto* single = dynamic_cast<Meta::Shop::IapSingleRewardCard*>(card)) {
            single->Initialize(*_services->purchases, product, store, store->AllRewards(), callback);
        }
        break;
    default:
        // A store product on a free card's template cannot be sold from it.
        return;
    }
    (*_cards)[product.Place] = card;
}

// Links by place number, not by neighbouring map entries: place 3 takes the socket of place 4. If
// place 4 has no card, place 3 gets no target even when place 5 exists, and the last card gets
// none either.
void InfiniteOffersScreenBase::JoinChain() {
    for (auto& [place, card] : *_cards) {
        const auto next = _cards->find(place + 1);
        if (card && next != _cards->end() && next->second) {
            card->SetChainTarget(next->second->GetChainSocket());
        }
    }
}

void InfiniteOffersScreenBase::OnPurchaseRequested(int32_t place) {
    if (Properties && Properties->PurchaseRequested) {
        Properties->PurchaseRequested(place);
    }
}

// Scrolls the row so that the card comes to where the row's own origin stands at anchored x 0.
// Nothing moves while an intro is due or held, or when the card, row or scroll view is missing.
void InfiniteOffersScreenBase::FocusOnCard(InfiniteOfferCardBase* card, float lerpFactor) {
    if ((Properties && Properties->PlayIntroAnim) || *_introHold || !card || !cardsParent || !scrollView) {
        return;
    }
    // Brings the layout up to date before positions are read; newly made cards may not have been
    // placed in the row yet.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Transform* view = scrollView->transform();
    const float parentX = view->InverseTransformPoint(cardsParent->position()).x;
    const float cardX = view->InverseTransformPoint(card->transform()->position()).x;
    // The difference is the card's offset within the row, negated, so the current scroll cancels
    // out. With the row at -100 and the card at 500 the target is -600; scrolled to -300 and 300
    // it is -600 again. The height stays as it is.
    const engine::Vector2 target(parentX - cardX, cardsParent->anchoredPosition().y);
    // lerpFactor is used as a duration in seconds. Zero or less jumps at once, after ending any
    // running animation that would pull the row away again.
    if (lerpFactor <= 0.0f) {
        _sequence->Kill();
        cardsParent->SetAnchoredPosition(target);
        return;
    }
    kit::Sequence snap = kit::Tweens::Sequence();
    snap.Append(engine::UiTweens::DOAnchorPos(cardsParent.Get(), target, lerpFactor));
    Play(snap);
}

// Scrolls to the row's end in 1 s and then rests for 5 s, so a caller that awaits an undisturbed
// run goes on after about 6 s. Without a scroll view it completes at once.
kit::Task<> InfiniteOffersScreenBase::FocusOnLastCard() {
    if (!scrollView) {
        co_return;
    }
    kit::Sequence last = kit::Tweens::Sequence();
    last.Append(engine::UiTweens::DOHorizontalNormalizedPos(scrollView.Get(), 1.0f, FocusOnLastCardSeconds)
                    .SetEase(kit::Ease::OutQuad));
    last.AppendInterval(RestOnLastCardSeconds);
    Play(last);
    co_await kit::WaitForTween(last);
}

} // namespace Game::Shop
