/*
 * Tracks whether reward icons are on their way to this element and raises one event when they
 * land. OnEnable registers it and subscribes, and OnDisable undoes both. A matching
 * WillSendDoobersSignal sets _willReceive. ReceivedDoober or DoobersReceivedSignal, whichever
 * comes first, then goes through Raise, which clears the flag so that the other finds nothing to
 * do.
 */
#include "game/menus/doobers/RewardReceiver.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/menus/common/RewardReceiverRegistry.h"
#include "game/meta/shop/types/RewardData.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Easing.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

engine::Vector2 RewardReceiver::ScreenPosition() const {
    const engine::Vector3 position = transform()->position();
    return {position.x, position.y};
}

void RewardReceiver::OnEnable() {
    if (_standAlone) {
        _identifier = _idProvider ? _idProvider->RewardIdentifier() : Meta::Shop::RewardIdentifier();
    }
    // Without a kind of reward it neither registers nor listens; a later SetIdentifier on the live
    // object makes up for it.
    if (_identifier.RewardType() == Meta::Shop::RewardType::None) {
        return;
    }
    RewardReceiverRegistry::Of(*this).Register(*this);
    _registered = true;
    if (!_bus) {
        Core::PKSceneContext::TryResolveUsingDi<kit::SignalBus>(Core::SceneContextType::Project, _bus);
    }
    if (_bus) {
        *_willSendSubscription = _bus->Subscribe<Core::WillSendDoobersSignal>(this, &RewardReceiver::OnWillSendDoobers);
        *_receivedSubscription = _bus->Subscribe<Core::DoobersReceivedSignal>(this, &RewardReceiver::OnDoobersReceived);
    }
}

void RewardReceiver::OnDisable() {
    if (_registered) {
        RewardReceiverRegistry::Of(*this).Unregister(*this);
        _registered = false;
    }
    // An announcement still pending is dropped without raising the event, so its icons are ignored
    // if they land later.
    _willReceive = false;
    _willSendSubscription->Dispose();
    _receivedSubscription->Dispose();
}

void RewardReceiver::OnDestroy() {
    _pulse->Kill();
}

void RewardReceiver::SetIdentifier(const Meta::Shop::RewardIdentifier& identifier) {
    // Only stored for now: OnEnable registers under it, unless the receiver is stand-alone and
    // takes its provider's instead.
    if (!IsLive()) {
        _identifier = identifier;
        return;
    }
    OnDisable();
    _identifier = identifier;
    // A stand-alone receiver takes its provider's identifier on enabling; the
    // one given here is the one asked for.
    const bool standAlone = _standAlone;
    _standAlone = false;
    OnEnable();
    // The next ordinary enabling reads the provider again.
    _standAlone = standAlone;
}

void RewardReceiver::OnWillSendDoobers(const Core::WillSendDoobersSignal& signal) {
    if (signal.Reward && signal.Reward->IsIdentifiedBy(_identifier)) {
        _willReceive = true;
    }
}

void RewardReceiver::OnDoobersReceived(const Core::DoobersReceivedSignal& signal) {
    if (!signal.Reward || !signal.Reward->IsIdentifiedBy(_identifier)) {
        return;
    }
    // The receiver that got the icons has raised and cleared it already.
    if (_willReceive) {
        Raise();
    }
    _willReceive = false;
}

void RewardReceiver::ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) {
    // Icons that were never announced, or were announced before a disable, raise nothing and play
    // no feedback.
    if (!_willReceive) {
        return;
    }
    Raise();
    if (_playFeedback && reward) {
        PlayReceivedDooberFeedback(reward->Amount);
    }
}

void RewardReceiver::Raise() {
    // Cleared before the handlers run, so a counter that hears a currency change from inside one
    // doesn't hold it back.
    _willReceive = false;
    _onReceivedReward->SafeInvoke();
}

void RewardReceiver::PlayReceivedDooberFeedback(int32_t count) {
    _pulse->Kill();
    _pulseRepeats = count;
    engine::Transform* target = transform();
    // A pulse killed midway leaves the scale between 1 and 1.15; this brings it back before the
    // next one starts.
    target->SetLocalScale(engine::Vector3(1.0f));
    kit::Sequence pulse = kit::Tweens::Sequence();
    pulse.SetTarget(gameObject());
    pulse.Append(engine::TransformTweens::DOScale(target, 1.15f, 0.15f).SetEase(kit::Ease::InOutQuad));
    // Restart jumps back to 1 for each loop and the last one ends at 1.15, hence the reset on
    // completion. A count of 4 lasts 4 × 0.15 = 0.6 s.
    pulse.SetLoops(count, kit::LoopType::Restart);
    engine::Ref<engine::Transform> scaled(target);
    pulse.OnComplete([scaled] {
        if (engine::Transform* live = scaled.Get()) {
            live->SetLocalScale(engine::Vector3(1.0f));
        }
    });
    *_pulse = pulse;
}

} // namespace Game::Menus
