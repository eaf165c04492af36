#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UiFwd.h"
#include "kit/tween/Tweener.h"

namespace engine {

// Tweens of UI values (screen slides, fades, fills, scrolls) on the running
// main loop. Each tween's target is the component it animates, so
// kit::Tweens::Kill(component) stops it; a tween whose component is destroyed
// changes nothing more. A null component gives an empty tween.
class UiTweens {
public:
    static kit::Tweener DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
    static kit::Tweener DOSizeDelta(RectTransform* rect, Vector2 end, float duration);
    static kit::Tweener DOFade(CanvasGroup* group, float end, float duration);
    // The graphic's colour alpha.
    static kit::Tweener DOFade(Graphic* graphic, float end, float duration);
    static kit::Tweener DOColor(Graphic* graphic, Color end, float duration);
    static kit::Tweener DOFillAmount(Image* image, float end, float duration);
    static kit::Tweener DOValue(Slider* slider, float end, float duration);
    static kit::Tweener DOHorizontalNormalizedPos(ScrollRect* scroll, float end, float duration);
    static kit::Tweener DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration);
};

} // namespace engine
