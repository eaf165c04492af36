/*
 * Listens on the signal bus for reward and generic requests, turns each into DooberAnimationParams
 * and hands them to the collection view below the screen. Reward requests look up their sprite and
 * receiver and report the landing; generic ones bring their sprite along and report nothing. Both
 * give their ends in screen pixels and share the cap on icons. RegisterTemplate builds the screen
 * with one view template per type, OnCreated must find the bus before signals can arrive, and
 * OnDestroyed ends the subscriptions and frees the sprites made here.
 */
#include "game/menus/common/DooberScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UITransition.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/common/GenericDooberTargetRegistry.h"
#include "game/menus/common/RewardReceiverRegistry.h"
#include "game/menus/common/SimpleRewardDooberView.h"
#include "game/menus/common/TrophyAmmoTokenDooberView.h"
#include "game/menus/common/TrophyCrateDooberView.h"
#include "game/menus/common/TrophyMissionTokenDooberView.h"
#include "game/menus/types/IGenericDooberReceiver.h"
#include "game/menus/types/IRewardReceiver.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

namespace {

// Builds one view template under the collection: an image, its view component and a particle child
// for the end of the flight. The view's fields are filled in by hand here, so a new field that a
// view needs must be set here too.
template <class TView>
void AddViewTemplate(DooberCollectionView& collection, DooberViewType type, const std::string& name) {
    engine::Image* image = engine::UiFactory::CreateImage(name, collection.transform());
    // An icon in flight must not catch touches meant for the buttons beneath it.
    image->raycastTarget = false;
    engine::GameObject* object = image->gameObject();
    auto* view = object->AddComponent<TView>();
    view->_dooberViewType = type;
    view->_imageComponent = image;
    view->_rectTransform = object->GetComponent<engine::RectTransform>();
    engine::RectTransform* burst = engine::UiFactory::CreateRect("_finalParticle", object->transform());
    auto* particle = burst->gameObject()->AddComponent<engine::ParticleSystem>();
    particle->main().loop = false;
    particle->main().duration = 0.5f;
    particle->main().startLifetime = 0.5f;
    // No steady stream: the one burst at time 0 emits all 12 particles, which live for half a
    // second.
    particle->emission().rateOverTime = 0.0f;
    particle->emission().bursts.push_back({0.0f, 12});
    // Kept off so that the burst does not play along with the icon from the start.
    burst->gameObject()->SetActive(false);
    view->_finalParticle = particle;
    // The template itself is not to be seen; it serves as the model for the pool's views.
    object->SetActive(false);
    collection._dooberViewTypes.emplace_back(view);
}

} // namespace

Lumarth::UIFramework::ScreenInfo DooberScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with a zero size delta stretch the screen over its whole parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<DooberScreen>();
        engine::RectTransform* canvas = engine::UiFactory::CreateStretched("_dooberCollectionView", rect);
        auto* collection = canvas->gameObject()->AddComponent<DooberCollectionView>();
        screen->_dooberCollectionView = collection;
        // Each type may appear once in this list: a repeated one makes the collection stop
        // building pools at that point.
        AddViewTemplate<SimpleRewardDooberView>(*collection, DooberViewType::LegacyRewardDoober, "SimpleRewardDooberView");
        AddViewTemplate<TrophyCrateDooberView>(*collection, DooberViewType::TrophyCrateDoober, "TrophyCrateDooberView");
        AddViewTemplate<TrophyMissionTokenDooberView>(*collection, DooberViewType::TrophyMissionDoober,
                                                      "TrophyMissionTokenDooberView");
        AddViewTemplate<TrophyAmmoTokenDooberView>(*collection, DooberViewType::TrophyAmmoDoober,
                                                   "TrophyAmmoTokenDooberView");
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

void DooberScreen::OnCreated() {
    Core::PKSceneContext::TryResolveUsingDi<kit::SignalBus>(Core::SceneContextType::Project, _bus);
    Core::PKSceneContext::TryResolveUsingDi<const Meta::Shop::IRewardableContainer>(Core::SceneContextType::Project,
                                                                                   _rewardableContainer);
    // Without a bus the screen exists but gets no requests.
    if (_bus) {
        *_rewardSubscription = _bus->Subscribe<Core::SendRewardDoobersSignal>(this, &DooberScreen::OnSendRewardDoobers);
        *_genericSubscription = _bus->Subscribe<Core::SendGenericDooberSignal>(this, &DooberScreen::OnSendGenericDoober);
    }
}

void DooberScreen::OnDestroyed() {
    // The subscriptions end first, so that no signal can ask for a sprite while the sprites are
    // being destroyed.
    _rewardSubscription->Dispose();
    _genericSubscription->Dispose();
    for (auto& [name, sprite] : *_sprites) {
        // The map holds only sprites made by SpriteNamed, so one that came with a generic signal
        // is left alone. A sprite that is already gone is skipped.
        if (engine::Sprite* made = sprite.Get()) {
            engine::Object::Destroy(made);
        }
    }
    _sprites->clear();
}

namespace {

// Without a given start the icons set out from the middle of the screen: 1920 by 1080 gives (960,
// 540).
engine::Vector3 StartPoint(const std::optional<engine::Vector3>& given) {
    if (given) {
        return *given;
    }
    return engine::Vector3(static_cast<float>(engine::Screen::width()) * 0.5f,
                           static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f);
}

} // namespace

// Returns one sprite per name, made on first use and owned by this screen until OnDestroyed. An
// empty name gives null and leaves no entry in the map.
engine::Sprite* DooberScreen::SpriteNamed(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    // A reference into the map, so that the assignment below stores the new sprite. A first lookup
    // adds an empty entry, which is then filled; an entry whose sprite has gone is filled again in
    // the same way.
    engine::Ref<engine::Sprite>& kept = (*_sprites)[name];
    if (!kept) {
        kept = engine::Object::Create<engine::Sprite>(name);
    }
    return kept.Get();
}

void DooberScreen::Trigger(const DooberAnimationParams& data) {
    // Holds the number asked for, with a negative count taken as 0. It is set even when there is
    // no collection to fly the icons.
    _iconsOfLastFlight = std::max(data.Count, 0);
    if (DooberCollectionView* collection = _dooberCollectionView.Get()) {
        collection->TriggerDoobers(data);
    }
}

// A reward flies only if it is known to the container, wants icons and has a receiver. Each early
// return also leaves out DoobersReceivedSignal, which is sent on landing.
void DooberScreen::OnSendRewardDoobers(const Core::SendRewardDoobersSignal& signal) {
    if (!signal.Reward || !_rewardableContainer) {
        return;
    }
    const Meta::Shop::IRewardable* rewardable =
        _rewardableContainer->GetByIdentifier(signal.Reward->RewardIdentifier());
    if (!rewardable || !rewardable->ShowDoober()) {
        return;
    }
    // A receiver named by the signal comes before the one registered for the reward.
    IRewardReceiver* receiver = signal.Receiver;
    if (!receiver) {
        receiver = RewardReceiverRegistry::Of(*this).GetReceiver(rewardable->RewardIdentifier());
    }
    if (!receiver) {
        return;
    }
    DooberAnimationParams data;
    data.DooberType = DooberViewType::LegacyRewardDoober;
    data.DooberSpace = DooberSpace::UiToUi;
    data.Sprite = SpriteNamed(rewardable->RewardsSprites().DooberSprite);
    data.StartPos = StartPoint(signal.StartPos);
    // Read once, when the request comes in; the flight keeps this end even if the receiver moves
    // later.
    const engine::Vector2 end = receiver->ScreenPosition();
    data.EndPos = engine::Vector3(end.x, end.y, 0.0f);
    // The cap limits only the icons. The receiver and the signal still get the whole reward, so a
    // large amount is not cut.
    data.Count = std::min(signal.Reward->Amount, MaxIcons);
    // The receiver is a scene element that may go while the icons fly: it is
    // told only when it is still there; the signal goes out all the same, so
    // that the counters waiting for the reward show it.
    engine::Ref<IRewardReceiver> landing(receiver);
    // The shared pointer in the callback keeps the reward alive until the first icon lands.
    std::shared_ptr<Meta::Shop::RewardData> reward = signal.Reward;
    // Copied to a local so that the callback captures the bus itself and does not reach back
    // through the screen.
    kit::SignalBus* bus = _bus;
    data.FirstDooberReceived = [landing, reward, bus] {
        // The receiver hears of the reward before the signal tells everyone else.
        if (IRewardReceiver* live = landing.Get()) {
            live->ReceivedDoober(reward);
        }
        if (bus) {
            bus->Fire(Core::DoobersReceivedSignal(reward));
        }
    };
    Trigger(data);
}

// Flies the sender's own sprite to the target registered for the receiver's kind.
void DooberScreen::OnSendGenericDoober(const Core::SendGenericDooberSignal& signal) {
    const engine::Vector3 start = StartPoint(signal.StartPos);
    if (!signal.Receiver) {
        kit::Log::Warning("Generic doober was requested without a receiver, terminating.");
        return;
    }
    // The signal's receiver only names the kind; the registry picks the target.
    IGenericDooberReceiver* target = GenericDooberTargetRegistry::Of(*this).GetReceiver(signal.Receiver->TargetType());
    // Stays at (0, 0), the bottom left corner in screen pixels, if there is no target or it has no
    // object.
    engine::Vector3 end(0.0f);
    if (target) {
        if (engine::Transform* place = target->TargetObject()) {
            // The position is passed on as screen pixels, which is what UiToUi expects.
            end = place->position();
        }
    }
    DooberAnimationParams data;
    data.DooberType = signal.DooberViewType;
    data.DooberSpace = DooberSpace::UiToUi;
    // The sprite still belongs to the sender; it does not enter the map that OnDestroyed clears.
    data.Sprite = signal.DooberSprite;
    data.SpriteSize = signal.TargetDooberSize;
    data.StartPos = start;
    data.EndPos = end;
    data.Count = std::min(signal.Count, MaxIcons);
    // FirstDooberReceived is left empty, so the landing of a generic icon calls nothing back.
    Trigger(data);
}

} // namespace Game::Menus
