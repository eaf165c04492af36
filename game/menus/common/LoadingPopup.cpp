/*
 * Runs the bounce of the loading popup's emblem and builds the popup's template. One endless
 * sequence, kept in the transient state, drives both the emblem's scale and the dots: each
 * finished step of the scale calls ShowNextDots. Opening starts the sequence, closing stops it and
 * restores the emblem, and destruction kills it.
 */
#include "game/menus/common/LoadingPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

void LoadingPopup::OnOpened() {
    StartBounce();
}

void LoadingPopup::OnClosed() {
    StopBounce();
}

// The sequence's callback holds a plain pointer to this popup, so the sequence must not outlive
// it, even when the popup is destroyed without being closed.
void LoadingPopup::OnDestroyed() {
    _state->seq.Kill();
}

void LoadingPopup::StartBounce() {
    if (ButtonMaskedFlasher* flasher = _flasher.Get()) {
        flasher->PlayFlash();
    }
    State& state = *_state;
    state.dotsIndex = 0;
    // Ends a sequence left from an earlier opening before its handle is replaced below; an endless
    // one would otherwise go on scaling the emblem beside the new one.
    state.seq.Kill(true);
    engine::Transform* emblem = _emblem.Get();
    // Without an emblem there is no sequence, and so the dots do not advance either.
    if (!emblem) {
        return;
    }
    state.seq = kit::Tweens::Sequence();
    state.seq.Append(engine::TransformTweens::DOScale(emblem, 1.1f, 0.5f).SetEase(kit::Ease::InOutQuad));
    // -1 repeats without end, and Yoyo runs every second step backwards. A step lasts 0.5 seconds,
    // so the dots change twice in each full bounce, first half a second after the start.
    state.seq.SetLoops(-1, kit::LoopType::Yoyo).OnStepComplete([this] { ShowNextDots(); });
}

void LoadingPopup::ShowNextDots() {
    State& state = *_state;
    // The index is raised after use and wrapped only here, so between calls it may equal the size:
    // after the fourth text it is 4, and the fifth call starts again at 0.
    if (state.dotsIndex >= static_cast<int>(DotsStrings.size())) {
        state.dotsIndex = 0;
    }
    if (engine::Text* dots = _dots_text.Get()) {
        dots->SetText(std::string(DotsStrings[static_cast<size_t>(state.dotsIndex)]));
    }
    ++state.dotsIndex;
}

void LoadingPopup::StopBounce() {
    _state->seq.Kill(true);
    if (engine::Transform* emblem = _emblem.Get()) {
        // The bounce can be stopped at any size between 1 and 1.1, so the size is set outright for
        // the next opening.
        emblem->SetLocalScale(engine::Vector3(1.0f));
    }
}

// Registers the function that builds the popup and returns the screen info pointing at that
// template. Registration comes first, because the template is fetched by the same name below.
Lumarth::UIFramework::ScreenInfo LoadingPopup::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(600.0f, 400.0f));
        auto* transition = root.AddComponent<LoadingPopupTransition>();
        auto* popup = root.AddComponent<LoadingPopup>();
        popup->transition = transition;
        engine::RectTransform* emblem = engine::UiFactory::CreateRect("_emblem", rect);
        emblem->SetSizeDelta(engine::Vector2(200.0f));
        popup->_emblem = emblem;
        // The flasher sits on the emblem's own object; StartBounce plays it at each opening.
        popup->_flasher = emblem->gameObject()->AddComponent<ButtonMaskedFlasher>();
        engine::Text* caption = engine::UiFactory::CreateText("_loading_text", rect, "Loading");
        caption->rectTransform()->SetAnchoredPosition(engine::Vector2(-20.0f, -150.0f));
        caption->raycastTarget = false;
        popup->_loading_text = caption;
        // Starts as the first entry of DotsStrings, as the sequence does not write a text until
        // its first step ends.
        engine::Text* dots = engine::UiFactory::CreateText("_dots_text", rect, " ");
        dots->rectTransform()->SetAnchoredPosition(engine::Vector2(120.0f, -150.0f));
        dots->raycastTarget = false;
        popup->_dots_text = dots;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
