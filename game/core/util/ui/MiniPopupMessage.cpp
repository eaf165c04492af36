/*
 * Runs the life of a popup copied from a template: activate, place, fill in, fade in, and later
 * fade out and destroy. The fadeState flag links the steps, since a fade-out starts only after a
 * fade-in has set it. Missing parts are tolerated, but without a canvas group neither fade runs,
 * so Destroy leaves the object in place.
 */
#include "game/core/util/ui/MiniPopupMessage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/util/tasks/CoroutineUtils.h"
#include "kit/tween/Easing.h"

namespace Game::Core {

std::string MiniPopupMessage::Text() const {
    return text ? text->text() : std::string();
}

void MiniPopupMessage::SetText(std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

engine::Color MiniPopupMessage::Color() const {
    return background ? background->color() : engine::Color();
}

void MiniPopupMessage::SetColor(engine::Color value) {
    if (background) {
        background->SetColor(value);
    }
}

MiniPopupMessage* MiniPopupMessage::Instantiate(engine::Transform* parent, std::string message,
                                                std::optional<engine::Color> color) const {
    // Qualified because the member functions Instantiate and Destroy hide the engine's functions
    // of the same names.
    MiniPopupMessage* popup = engine::Object::Instantiate(this, parent);
    popup->gameObject()->SetActive(true);
    popup->transform()->SetPosition(transform()->position());
    popup->Setup(std::move(message), color);
    // The reset matters because the copy may carry over the template's alpha and fadeState; a set
    // flag would make FadeIn return early.
    popup->FadeIn(true);
    return popup;
}

void MiniPopupMessage::Setup(std::string message, std::optional<engine::Color> color) {
    SetText(std::move(message));
    if (color) {
        SetColor(*color);
    }
}

void MiniPopupMessage::FadeIn(bool resetState) {
    if (resetState) {
        fadeState = false;
        if (canvasGroup) {
            canvasGroup->SetAlpha(0.0f);
        }
    }
    if (!canvasGroup || fadeState) {
        return;
    }
    fadeState = true;
    // Quadratic ease-in: with the default times, alpha after 0.1 s is 0.8 * (0.1 / 0.25)^2 =
    // 0.128.
    engine::UiTweens::DOFade(canvasGroup.Get(), targetAlpha, fadeInTime).SetEase(kit::Ease::InQuad);
}

void MiniPopupMessage::FadeOut(std::function<void()> onComplete) {
    if (!canvasGroup || !fadeState) {
        return;
    }
    auto fade = engine::UiTweens::DOFade(canvasGroup.Get(), 0.0f, fadeOutTime);
    fade.SetEase(kit::Ease::InQuad);
    if (onComplete) {
        fade.OnComplete(std::move(onComplete));
    }
}

void MiniPopupMessage::Destroy() {
    // The callback runs when the fade ends, by which time something else may have destroyed the
    // object.
    engine::Ref<engine::GameObject> object(gameObject());
    FadeOut([object] {
        if (object) {
            engine::Object::Destroy(object.Get());
        }
    });
}

void MiniPopupMessage::DestroyAfter(float seconds) {
    engine::Ref<MiniPopupMessage> self(this);
    // The fade comes on top of the delay: 0.5 s plus the default 0.25 s removes the popup after
    // about 0.75 s.
    CoroutineUtils::StartDelayedActionCoroutine(
        *this,
        [self] {
            if (self) {
                self->Destroy();
            }
        },
        seconds);
}

} // namespace Game::Core
