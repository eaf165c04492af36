/*
 * Runs the give-up button and its timed hint from opening to close. OnOpening takes the signal bus
 * from the container, shows the hint, listens to the button and starts the timer that later hides
 * the hint. SetHintBoxVisible owns the fade in both directions and keeps one tween at a time in
 * the shared state. OnClosed and OnDisable drop what is still pending, so nothing carries over
 * into the next opening. RegisterTemplate builds the prefab and fills the references these methods
 * read.
 */
#include "game/battle/hud/results/GiveUpPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void GiveUpPanel::Inject(kit::DiContainer& container) {
    _state->signalBus = container.TryResolve<kit::SignalBus>();
}

void GiveUpPanel::OnOpening() {
    // Done at each opening, so that the bus GiveUp fires on is resolved again each time.
    HudViews::InjectFromLatest(*this, TemplateName);
    State& state = *_state;
    SetHintBoxVisible(true);
    if (engine::Button* button = giveUpButton.Get()) {
        state.click = button->onClick.Subscribe([this] { GiveUp(); });
    }
    state.hintCloseDelayHandle =
        kit::Observables::Timer(HintSeconds).Subscribe([this](int64_t) { SetHintBoxVisible(false); });
}

void GiveUpPanel::SetHintBoxVisible(bool visible) {
    State& state = *_state;
    // The running fade has to stop first, or two tweens would write the same alpha.
    state.infoBoxTween.Kill();
    engine::CanvasGroup* box = giveUpInfoBox.Get();
    if (!box) {
        return;
    }
    // The box must be active before it fades in, because an earlier fade-out ends by deactivating
    // it.
    if (visible) {
        box->gameObject()->SetActive(true);
    }
    const float target = visible ? 1.0f : 0.0f;
    // The duration in seconds equals the alpha left to cover: from 0.4 up to 1 takes 0.6 s, and a
    // box already at its target takes 0 s.
    kit::Tweener fade = engine::UiTweens::DOFade(box, target, std::fabs(target - box->alpha()));
    if (!visible) {
        // The callback runs later, when the box may be gone, so it holds a Ref and checks it again
        // instead of keeping the raw pointer.
        engine::Ref<engine::CanvasGroup> hidden(box);
        fade.OnComplete([hidden] {
            if (engine::CanvasGroup* live = hidden.Get()) {
                live->gameObject()->SetActive(false);
            }
        });
    }
    state.infoBoxTween = fade;
}

// Only requests the loss; the panel doesn't close itself here. Without a bus the press does
// nothing.
void GiveUpPanel::GiveUp() {
    if (kit::SignalBus* bus = _state->signalBus) {
        bus->Fire(CoreSignals::GameLoseRequestSignal(LoseType::TorpedoFinished));
    }
}

void GiveUpPanel::OnClosed() {
    State& state = *_state;
    // Ends this opening's subscription. OnOpening makes a new one, so a press is heard once
    // however often the panel has been opened.
    state.click.Dispose();
    state.hintCloseDelayHandle.Dispose();
}

void GiveUpPanel::OnDisable() {
    State& state = *_state;
    state.hintCloseDelayHandle.Dispose();
    // Stops the fade where it is: the box keeps its alpha, and the next opening fades in from
    // there.
    state.infoBoxTween.Kill();
}

Lumarth::UIFramework::ScreenInfo GiveUpPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<GiveUpPanel>();
        engine::Button* button = engine::UiFactory::CreateButton("giveUpButton", rect, "Give up");
        HudViews::Place(button->GetComponent<engine::RectTransform>(), engine::Vector2(0.0f, 300.0f),
                        engine::Vector2(360.0f, 120.0f));
        panel->giveUpButton = button;
        engine::Image* box = engine::UiFactory::CreateImage("giveUpInfoBox", rect);
        HudViews::Place(box->rectTransform(), engine::Vector2(0.0f, 440.0f), engine::Vector2(720.0f, 110.0f));
        box->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        // The box is only a backdrop, so it must not catch taps.
        box->raycastTarget = false;
        engine::Text* hint = engine::UiFactory::CreateText("Text", box->rectTransform(),
                                                           "Out of torpedoes: give up to try the level again");
        HudViews::Place(hint->rectTransform(), engine::Vector2(0.0f), engine::Vector2(700.0f, 100.0f));
        // The group sits on the box, so one alpha fades the backdrop and its text together.
        panel->giveUpInfoBox = box->gameObject()->AddComponent<engine::CanvasGroup>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only a level whose torpedoes run out needs it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
