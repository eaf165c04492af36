/*
 * Stretches a filler between the anchors it had at Awake and works out the two end points that
 * Sample interpolates between. Awake records the anchor range first and then applies the current
 * fill. Later changes are computed from that recorded range and not from the filler's present
 * anchors, so repeated calls don't drift. The end points are not recomputed if the bar moves or
 * its direction changes afterwards.
 */
#include "game/core/util/ui/ProgressBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::Core {

void ProgressBar::Awake() {
    InitializeVariables();
    // Must follow InitializeVariables: this overwrites the anchors that were just recorded as the
    // full range.
    UpdateFillerAmount(_fillAmount);
}

void ProgressBar::SetFillAmount(float value) {
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
    UpdateFillerAmount(_fillAmount);
}

void ProgressBar::SetColor(engine::Color colour) {
    if (engine::Image* tinted = image.Get()) {
        tinted->SetColor(colour);
    }
}

engine::Rect ProgressBar::FillerRect() const {
    const engine::RectTransform* rect = filler.Get();
    return rect ? rect->rect() : engine::Rect();
}

void ProgressBar::InitializeVariables() {
    engine::RectTransform* rect = filler.Get();
    if (!rect) {
        return;
    }
    _defaultAnchorMin = rect->anchorMin();
    _defaultAnchorMax = rect->anchorMax();
    _intervals = _defaultAnchorMax - _defaultAnchorMin;

    // Only the end points need the parent. Without it they stay at zero, while filling still works
    // from the anchors recorded above.
    const auto* parent = dynamic_cast<const engine::RectTransform*>(rect->parent());
    if (!parent) {
        return;
    }
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    // The parent's rectangle is in its own units, so its offsets are multiplied by the canvas
    // scale before being added to the world position.
    const float k = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::Rect area = parent->rect();
    const engine::Vector3 at = parent->position();
    const float left = at.x + k * area.xMin();
    const float right = at.x + k * area.xMax();
    const float bottom = at.y + k * area.yMin();
    const float top = at.y + k * area.yMax();
    const float width = right - left;
    const float height = top - bottom;
    const float centreX = (left + right) / 2.0f;
    const float centreY = (bottom + top) / 2.0f;

    switch (direction) {
    case Direction::LeftToRight:
    case Direction::RightToLeft: {
        const bool leftToRight = direction == Direction::LeftToRight;
        // `a` is the anchor at the empty end and `b` the one at the full end. For a track from x
        // 100 to 500 with anchors 0.1..0.9, left to right starts at 100 + 400 * 0.1 = 140 and ends
        // at 460; right to left swaps them.
        const float a = leftToRight ? _defaultAnchorMin.x : _defaultAnchorMax.x;
        const float b = leftToRight ? _defaultAnchorMax.x : _defaultAnchorMin.x;
        _start = engine::Vector3(left + width * a, centreY, 0.0f);
        _end = engine::Vector3(left + width * b, centreY, 0.0f);
        break;
    }
    case Direction::BottomToTop:
    case Direction::TopToBottom: {
        // The far end of the fill range, on the same centre line as the start.
        const bool bottomToTop = direction == Direction::BottomToTop;
        const float a = bottomToTop ? _defaultAnchorMin.y : _defaultAnchorMax.y;
        const float b = bottomToTop ? _defaultAnchorMax.y : _defaultAnchorMin.y;
        _start = engine::Vector3(centreX, bottom + height * a, 0.0f);
        _end = engine::Vector3(centreX, bottom + height * b, 0.0f);
        break;
    }
    }
}

void ProgressBar::UpdateFillerAmount(float ratio) {
    engine::RectTransform* rect = filler.Get();
    if (!rect) {
        return;
    }
    const engine::Vector2 min = _defaultAnchorMin;
    const engine::Vector2 max = _defaultAnchorMax;
    switch (direction) {
    case Direction::LeftToRight:
        rect->SetAnchors(min, engine::Vector2(min.x + _intervals.x * ratio, max.y));
        break;
    case Direction::RightToLeft:
        rect->SetAnchors(engine::Vector2(max.x - _intervals.x * ratio, min.y), max);
        break;
    case Direction::BottomToTop:
        rect->SetAnchors(min, engine::Vector2(max.x, min.y + _intervals.y * ratio));
        break;
    case Direction::TopToBottom:
        rect->SetAnchors(engine::Vector2(min.x, max.y - _intervals.y * ratio), max);
        break;
    }
    // With no size delta the filler's size is exactly the span between its anchors, so ratio 0
    // gives zero length.
    rect->SetSizeDelta(engine::Vector2(0.0f));
}

} // namespace Game::Core
