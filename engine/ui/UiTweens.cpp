/*
 * Builds tweens that animate one property of a UI component towards an end value. Each method
 * passes the component, the end value, the duration and a getter and setter pair to
 * TweenThroughRef, which does the shared work. The lambdas capture nothing and get the component
 * as an argument, so they hold no pointer to it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/RefTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

kit::Tweener UiTweens::DOAnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return TweenThroughRef(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

kit::Tweener UiTweens::DOSizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return TweenThroughRef(
        rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

// Shares its name with the Graphic overload, so a bare nullptr is ambiguous and needs a cast to
// one of the two pointer types.
kit::Tweener UiTweens::DOFade(CanvasGroup* group, float end, float duration) {
    return TweenThroughRef(
        group, end, duration, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// Each step reads the current colour and replaces only its alpha, so a red, green or blue value
// set elsewhere during the fade is kept.
kit::Tweener UiTweens::DOFade(Graphic* graphic, float end, float duration) {
    return TweenThroughRef(
        graphic, end, duration, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) { g.SetColor(g.color().WithAlpha(a)); });
}

// Writes all four channels, alpha included, so running it beside a fade of the same graphic makes
// both write the alpha.
kit::Tweener UiTweens::DOColor(Graphic* graphic, Color end, float duration) {
    return TweenThroughRef(
        graphic, end, duration, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); });
}

kit::Tweener UiTweens::DOFillAmount(Image* image, float end, float duration) {
    return TweenThroughRef(
        image, end, duration, [](Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); });
}

// Steps go through SetValue, the same call other code uses to set the slider.
kit::Tweener UiTweens::DOValue(Slider* slider, float end, float duration) {
    return TweenThroughRef(
        slider, end, duration, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

kit::Tweener UiTweens::DOHorizontalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return TweenThroughRef(
        scroll, end, duration, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
}

kit::Tweener UiTweens::DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return TweenThroughRef(
        scroll, end, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

} // namespace engine
