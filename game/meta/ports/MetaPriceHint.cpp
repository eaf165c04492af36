/*
 * Shows a price beside a building, with visibility, bounce, fade and placement handled separately.
 * Show and Hide switch the object itself, while the fades change only the group's alpha, so a
 * faded hint still counts as shown.
 */
#include "game/meta/ports/MetaPriceHint.h"

#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {

void MetaPriceHint::SetValue(int32_t value) {
    if (engine::Text* text = _priceText.Get()) {
        text->SetText(kit::NumberFormat::Format(value, "N0"));
    }
}

bool MetaPriceHint::IsShown() const {
    return gameObject()->activeSelf();
}

void MetaPriceHint::Show(bool bounce) {
    gameObject()->SetActive(true);
    if (!bounce) {
        return;
    }
    engine::Transform* own = transform();
    // Ends a bounce still under way, which would otherwise fight the new one over the same scale.
    kit::Tweens::Kill(own);
    own->SetLocalScale(engine::Vector3(0.0f));
    engine::TransformTweens::DOScale(own, 1.0f, BounceSeconds).SetEase(kit::Ease::OutBack).SetDelay(BounceDelaySeconds);
}

void MetaPriceHint::Hide() {
    gameObject()->SetActive(false);
}

void MetaPriceHint::FadeIn() {
    if (engine::CanvasGroup* group = _priceGroup.Get()) {
        kit::Tweens::Kill(group);
        engine::UiTweens::DOFade(group, 1.0f, FadeInSeconds).SetEase(kit::Ease::InQuad);
    }
}

void MetaPriceHint::FadeOff() {
    if (engine::CanvasGroup* group = _priceGroup.Get()) {
        kit::Tweens::Kill(group);
        group->SetAlpha(0.0f);
    }
}

// Turns the screen point into the canvas's own coordinates and picks the side by the screen's
// middle. On a screen 1080 wide, x = 700 lies past 540, so the right pointer shows and the pivot
// becomes 1: the hint then extends to the left of the point and stays clear of the near edge.
void MetaPriceHint::SetPosition(engine::Canvas& canvas, engine::Vector3 screenPos) {
    auto* canvasRect = canvas.gameObject()->GetComponent<engine::RectTransform>();
    auto* own = gameObject()->GetComponent<engine::RectTransform>();
    if (!canvasRect || !own) {
        return;
    }
    engine::Vector2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        canvasRect, engine::Vector2(screenPos.x, screenPos.y), local);
    const bool right = screenPos.x > static_cast<float>(engine::Screen::width()) * 0.5f;
    if (engine::GameObject* bg = _bgPointsRight.Get()) {
        bg->SetActive(right);
    }
    if (engine::GameObject* bg = _bgPointsLeft.Get()) {
        bg->SetActive(!right);
    }
    own->SetPivot(engine::Vector2(right ? 1.0f : 0.0f, own->pivot().y));
    own->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
}

} // namespace Game::Meta
