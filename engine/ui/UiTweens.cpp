#include "engine/ui/UiTweens.h"

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "kit/tween/Tweens.h"

namespace engine {
namespace {

// Reads and writes through a Ref, so a destroyed component is left alone.
template <class C, class V, class Get, class Set>
kit::Tweener Animate(C* component, V end, float duration, Get get, Set set) {
    if (!component) {
        return {};
    }
    Ref<C> ref(component);
    std::function<V()> getter = [ref, get, end]() -> V { return ref ? get(*ref.Get()) : end; };
    std::function<void(V)> setter = [ref, set](V value) {
        if (ref) {
            set(*ref.Get(), value);
        }
    };
    kit::Tweener tween = kit::Tweens::To<V>(std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(component);
    return tween;
}

} // namespace

kit::Tweener UiTweens::DOAnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Animate(
        rect, end, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

kit::Tweener UiTweens::DOSizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Animate(
        rect, end, duration, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

kit::Tweener UiTweens::DOFade(CanvasGroup* group, float end, float duration) {
    return Animate(
        group, end, duration, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

kit::Tweener UiTweens::DOFade(Graphic* graphic, float end, float duration) {
    return Animate(
        graphic, end, duration, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) { g.SetColor(g.color().WithAlpha(a)); });
}

kit::Tweener UiTweens::DOColor(Graphic* graphic, Color end, float duration) {
    return Animate(
        graphic, end, duration, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); });
}

kit::Tweener UiTweens::DOFillAmount(Image* image, float end, float duration) {
    return Animate(
        image, end, duration, [](Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.SetFillAmount(f); });
}

kit::Tweener UiTweens::DOValue(Slider* slider, float end, float duration) {
    return Animate(
        slider, end, duration, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

kit::Tweener UiTweens::DOHorizontalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return Animate(
        scroll, end, duration, [](ScrollRect& s) { return s.horizontalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
}

kit::Tweener UiTweens::DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration) {
    return Animate(
        scroll, end, duration, [](ScrollRect& s) { return s.verticalNormalizedPosition(); },
        [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

} // namespace engine
