/*
 * Fills the popup from its properties, wires its two buttons for one opening, builds its template
 * in code and scales it in and out. OnOpening subscribes both buttons to Pressed and OnClosed
 * drops those subscriptions, so an instance that opens again doesn't hear a tap twice. The
 * transition keeps its current sequence in one field, and both animations go through Abort before
 * they store a new one there.
 */
#include "game/menus/common/OneButtonPopupV2.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {
namespace {

engine::Button* PlacedButton(const char* name, engine::Transform* parent, const char* label, engine::Vector2 size,
                             engine::Vector2 position) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, label);
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return button;
}

// Runs the framework's callback once the sequence ends, however it ends.
void Finish(kit::Sequence& sequence, std::function<void()> callback) {
    sequence.SetUpdate(true).OnComplete([done = std::move(callback)] {
        // The callback is optional, and calling an empty std::function would throw
        // std::bad_function_call.
        if (done) {
            done();
        }
    });
}

} // namespace

void OneButtonPopupV2::OnOpening() {
    // Without properties the texts keep what they had, but the buttons are still wired, since
    // Pressed checks for properties itself.
    if (Properties) {
        if (engine::Text* title = titleText.Get()) {
            title->SetText(Properties->TitleText());
        }
        if (engine::Text* message = messageText.Get()) {
            message->SetText(Properties->MessageText());
        }
    }
    State& state = *_state;
    if (engine::Button* okay = okayButton.Get()) {
        state.okay = okay->onClick.Subscribe([this] { Pressed(&OneButtonPopupProperties::OkayButtonPressed); });
    }
    if (engine::Button* close = closeButton.Get()) {
        state.close = close->onClick.Subscribe([this] { Pressed(&OneButtonPopupProperties::CloseButtonPressed); });
    }
}

void OneButtonPopupV2::OnClosed() {
    _state->okay.Dispose();
    _state->close.Dispose();
}

// The member pointer says which callback to read, so both buttons share one path. It is read at
// the press, not at the opening, so a caller may still set it while the popup is up.
void OneButtonPopupV2::Pressed(std::function<void()> OneButtonPopupProperties::*callback) {
    // Taken before the close request, which may replace the properties; run
    // after it.
    std::function<void()> after = Properties ? (*Properties).*callback : nullptr;
    UI_Close();
    if (after) {
        after();
    }
}

Lumarth::UIFramework::ScreenInfo OneButtonPopupV2::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(800.0f, 600.0f));
        auto* transition = root.AddComponent<OneButtonPopupTransition>();
        auto* popup = root.AddComponent<OneButtonPopupV2>();
        popup->transition = transition;
        engine::Image* background = engine::UiFactory::CreateImage("Background", rect);
        background->rectTransform()->SetSizeDelta(engine::Vector2(800.0f, 600.0f));
        engine::Text* title = engine::UiFactory::CreateText("titleText", rect, "");
        title->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, 220.0f));
        title->raycastTarget = false;
        popup->titleText = title;
        engine::Text* message = engine::UiFactory::CreateText("messageText", rect, "");
        message->raycastTarget = false;
        popup->messageText = message;
        popup->okayButton =
            PlacedButton("okayButton", rect, "OK", engine::Vector2(300.0f, 110.0f), engine::Vector2(0.0f, -200.0f));
        // With offsets counted from the centre, the button reaches 340 + 45 = 385 of the 400 half
        // width and 240 + 45 = 285 of the 300 half height, so it stays inside the background.
        popup->closeButton =
            PlacedButton("closeButton", rect, "X", engine::Vector2(90.0f, 90.0f), engine::Vector2(340.0f, 240.0f));
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void OneButtonPopupTransition::AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) {
    Abort();
    // With no target there is nothing to animate, but the callback still runs so that whoever
    // waits for the end can go on.
    if (!target) {
        if (onTransitionCompleteCallback) {
            onTransitionCompleteCallback();
        }
        return;
    }
    // The pop-in starts from nothing whatever scale the target was left at; OutBack carries it
    // past 1 before it settles there.
    target->SetLocalScale(engine::Vector3(0.0f));
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.Append(engine::TransformTweens::DOScale(target, 1.0f, 0.25f).SetEase(kit::Ease::OutBack));
    Finish(sequence, std::move(onTransitionCompleteCallback));
    *_currentTransition = sequence;
}

void OneButtonPopupTransition::AnimateClose(engine::Transform* target,
                                            std::function<void()> onTransitionCompleteCallback) {
    Abort();
    if (!target) {
        if (onTransitionCompleteCallback) {
            onTransitionCompleteCallback();
        }
        return;
    }
    // An opening cut short may leave another scale, so the shrink starts from full size. The whole
    // closing takes 0.1 + 0.25 = 0.35 s.
    target->SetLocalScale(engine::Vector3(1.0f));
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.AppendInterval(0.1f);
    sequence.Append(engine::TransformTweens::DOScale(target, 0.0f, 0.25f).SetEase(kit::Ease::InQuad));
    Finish(sequence, std::move(onTransitionCompleteCallback));
    *_currentTransition = sequence;
}

// Both animations call this before touching the scale, so that an earlier sequence doesn't drive
// the same target as the new one.
void OneButtonPopupTransition::Abort() {
    _currentTransition->Kill(true);
}

} // namespace Game::Menus
