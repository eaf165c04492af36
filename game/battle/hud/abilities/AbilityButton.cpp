/*
 * Drives one ability's button in the battle HUD from that ability's cooldown timer. Initialize
 * ties the button to an ability and wires the click listener, the timer subscription and the
 * ability-used signal; from then on each timer update runs Refresh, which moves the fill, may
 * start the flash and switches readiness. SetViewState turns readiness into scale, tint and ready
 * image, and a press goes out as a signal on the bus. LetGo undoes the wiring and is shared by
 * Initialize, OnDisable and OnDestroy, so a pooled button can be set up again. Inject has to come
 * before Initialize, which reads the services it stores.
 */
#include "game/battle/hud/abilities/AbilityButton.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/abilities/PlayerAbilityCooldownHandler.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "game/core/util/ui/IrregularFillHandler.h"
#include "game/menus/common/ButtonBase.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void AbilityButton::Inject(kit::DiContainer& container) {
    // Both services may come back null: Initialize and OnClicked check for that before using them.
    _state->signalBus = container.TryResolve<kit::SignalBus>();
    _state->abilityCooldownHandler = container.TryResolve<Player::PlayerAbilityCooldownHandler>();
}

void AbilityButton::Awake() {
    HudViews::InjectFromMission(*this, TemplateName);
}

bool AbilityButton::IsInteractable() const {
    const Menus::ButtonBase* control = button.Get();
    // A missing button counts as not interactable, so SetViewState then draws the not-ready look.
    return control != nullptr && control->interactable();
}

void AbilityButton::Initialize(AbilityType type) {
    // Drops the wiring of an earlier ability first. Without it a second Initialize would leave the
    // old click listener in place, and SubscribeToTimer would keep the still active handle of the
    // old timer.
    LetGo();
    State& state = *_state;
    state.abilityType = type;
    Menus::ButtonBase* control = button.Get();
    if (control) {
        state.clickListener = control->onClick.AddListener([this] { OnClicked(); });
    }
    // Without the cooldown service there is no timer to follow, so setup ends here with an error
    // and one drawing of the current state. The click listener above is already in place by then.
    if (!state.abilityCooldownHandler) {
        kit::Log::Error("The " + std::string(AbilityTypeName(type)) + " button has no ability cooldowns to show");
        SetViewState();
        return;
    }
    if (control) {
        control->SetInteractable(state.abilityCooldownHandler->IsAbilityReady(type));
    }
    state.cooldownHandler = state.abilityCooldownHandler->GetAbilityCooldown(type);
    // The fill jumps to the timer's value before the first Refresh. Refresh compares the two to
    // detect a sudden step, so a fill left over from the last use of a pooled button, say 0.2
    // against a timer at 1.0, would otherwise set off the flash.
    if (IrregularFillHandler* fill = fillHandler.Get(); fill && state.cooldownHandler) {
        fill->SetFillRatio(static_cast<float>(state.cooldownHandler->Percentage()));
    }
    SubscribeToTimer();
    Refresh();
    if (state.signalBus) {
        state.abilityUseStreamHandle = state.signalBus->Subscribe<Player::IAbilityUsedSignal>(
            [this](const Player::IAbilityUsedSignal& signal) {
                // The signal is sent for other abilities too; those leave the subscription in
                // place, so it goes on waiting for this button's own ability.
                if (signal.AbilityType() != _state->abilityType) {
                    return;
                }
                // Only the first use: later ones find the refresh listening.
                _state->abilityUseStreamHandle.Dispose();
                if (isActiveAndEnabled()) {
                    SubscribeToTimer();
                    Refresh();
                }
            });
    }
    // Refresh redraws only when readiness changes, and it may just have matched what was set
    // above. This call makes sure that scale, tint and ready image fit the new ability in that
    // case too.
    SetViewState();
}

void AbilityButton::SubscribeToTimer() {
    State& state = *_state;
    // An active handle is kept, so the calls from Initialize and from the ability-used signal
    // never add up to two Refresh calls per timer update.
    if (!state.cooldownHandler || state.timerUpdateHandle.Active()) {
        return;
    }
    state.timerUpdateHandle = state.cooldownHandler->OnUpdate.Subscribe([this](double) { Refresh(); });
}

void AbilityButton::Refresh() {
    State& state = *_state;
    CooldownHandler* timer = state.cooldownHandler.get();
    if (!timer) {
        return;
    }
    const float percentage = static_cast<float>(timer->Percentage());
    IrregularFillHandler* fill = fillHandler.Get();
    // The fill itself remembers the last drawn value. With no fill the current value equals the
    // timer's, the difference is 0 and no flash starts.
    const float current = fill ? fill->FillRatio() : percentage;
    // Only a rise counts. With the default threshold of 0.1, a fill going from 0.30 to 0.45
    // flashes, one from 0.30 to 0.31 does not, and a drop from 1.0 to 0.0 gives -1.0 and does not
    // either.
    if (percentage - current > cooldownReducedFeedbackThreshold) {
        // The running flash ends first: its end hides the feedback, which
        // would otherwise take this flash with it.
        state.blinkSeq.Kill(true);
        if (engine::GameObject* feedback = cooldownReducedFeedback.Get()) {
            feedback->SetActive(true);
        }
        kit::Sequence seq = kit::Tweens::Sequence();
        seq.SetTarget(this);
        seq.AppendInterval(FeedbackSeconds);
        // The callback holds its own reference to the feedback object and checks it when the
        // second is over, so it does nothing if the object has been destroyed by then.
        engine::Ref<engine::GameObject> shown = cooldownReducedFeedback;
        seq.AppendCallback([shown] {
            if (engine::GameObject* feedback = shown.Get()) {
                feedback->SetActive(false);
            }
        });
        state.blinkSeq = seq;
    }
    if (fill) {
        // Written after the comparison above, which needs the old ratio.
        fill->SetFillRatio(percentage);
    }
    Menus::ButtonBase* control = button.Get();
    // Read before SetInteractable below overwrites it, because the old value is what tells a
    // change of readiness from an ordinary update.
    const bool wasInteractable = control && control->interactable();
    if (engine::GameObject* ready = readyImage.Get()) {
        // This is still the state from before the update; if readiness changes now, SetViewState
        // sets the image again from the new state.
        ready->SetActive(wasInteractable);
    }
    const bool interactable = timer->RemainingTime <= 0.0;
    if (control) {
        control->SetInteractable(interactable);
    }
    if (interactable != wasInteractable) {
        SetViewState();
    }
}

void AbilityButton::SetViewState() {
    const bool interactable = IsInteractable();
    if (engine::GameObject* ready = readyImage.Get()) {
        ready->SetActive(interactable);
    }
    transform()->SetLocalScale(engine::Vector3(interactable ? 1.0f : NotReadyScale));
    if (engine::Image* art = _art.Get()) {
        // The not-ready tint goes into all four channels, so the art becomes slightly transparent
        // as well as darker.
        art->SetColor(interactable ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                   : engine::Color(NotReadyTint, NotReadyTint, NotReadyTint, NotReadyTint));
    }
}

void AbilityButton::OnClicked() {
    if (engine::Application::isPlaying() && _state->signalBus) {
        // Only a request: neither the cooldown nor the button's look is touched here. The look
        // follows once the timer reports a change to Refresh.
        _state->signalBus->AbstractFire(Player::AbilityUseRequestSignal(_state->abilityType));
    }
}

void AbilityButton::LetGo() {
    State& state = *_state;
    // An id of 0 stands for no listener, which lets LetGo run repeatedly, as when OnDisable is
    // followed by OnDestroy. The id is cleared even if the button object is already gone.
    if (Menus::ButtonBase* control = button.Get(); control && state.clickListener != 0) {
        control->onClick.RemoveListener(state.clickListener);
    }
    state.clickListener = 0;
    state.abilityUseStreamHandle.Dispose();
    state.timerUpdateHandle.Dispose();
    // Releases this button's share of the timer. Refresh and SubscribeToTimer both return at once
    // while it is empty.
    state.cooldownHandler.reset();
}

void AbilityButton::OnDisable() {
    LetGo();
}

// The flash calls back into the button's feedback: it must not outlive it.
void AbilityButton::OnDestroy() {
    LetGo();
    // LetGo leaves the flash running, so it has to be ended here. Unlike the kill in Refresh, this
    // one does not complete the sequence.
    _state->blinkSeq.Kill(false);
}

void AbilityButton::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // A second call for the same engine ends here and keeps the template already registered.
    if (engine.Prefabs().Contains(name)) {
        return;
    }
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(160.0f));
        engine::Image* art = engine::UiFactory::CreateImage("_art", rect);
        HudViews::Place(art->rectTransform(), engine::Vector2(0.0f), engine::Vector2(160.0f));
        // The control sits on the art's object, so the art is what receives presses. The larger
        // images around it have raycastTarget off to keep them from catching the pointer.
        auto* control = art->gameObject()->AddComponent<Menus::ButtonBase>();
        engine::Image* ring = engine::UiFactory::CreateImage("fillHandler", rect);
        HudViews::Place(ring->rectTransform(), engine::Vector2(0.0f), engine::Vector2(180.0f));
        ring->raycastTarget = false;
        auto* fill = ring->gameObject()->AddComponent<IrregularFillHandler>();
        fill->fillImage = ring;
        engine::Image* ready = engine::UiFactory::CreateImage("readyImage", rect);
        HudViews::Place(ready->rectTransform(), engine::Vector2(0.0f), engine::Vector2(180.0f));
        ready->raycastTarget = false;
        ready->gameObject()->SetActive(false);
        engine::Image* feedback = engine::UiFactory::CreateImage("cooldownReducedFeedback", rect);
        HudViews::Place(feedback->rectTransform(), engine::Vector2(0.0f), engine::Vector2(200.0f));
        feedback->raycastTarget = false;
        feedback->gameObject()->SetActive(false);
        auto* abilityButton = root.AddComponent<AbilityButton>();
        // The references are set by hand because this template is built in code. The names match
        // the fields an editor-made prefab would fill in.
        abilityButton->button = control;
        abilityButton->fillHandler = fill;
        abilityButton->readyImage = ready->gameObject();
        abilityButton->cooldownReducedFeedback = feedback->gameObject();
        abilityButton->_art = art;
    });
}

} // namespace Game::Core::UI
