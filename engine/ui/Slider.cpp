/*
 * Turns pointer positions into a clamped value and the value into anchors for the fill and handle.
 * A press or drag goes through UpdateDrag, which finds the pointer's fraction along the slider's
 * axis; SetNormalizedValue maps that onto the range, and Set stores it, redraws and notifies. The
 * range and direction setters redraw by themselves too, because the same value can sit at a new
 * place. Reversed directions mirror the fraction both when reading the pointer and when drawing.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Re-clamps the stored value to the new range, which notifies listeners if it moves. Set
    // returns early when the value still fits, so UpdateVisuals must follow: 5 in 0..10 is drawn
    // at 0.5, but in 4..10 at about 0.17.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // std::clamp is undefined when the low bound exceeds the high one, so the bounds are ordered
    // first for a minimum set above the maximum.
    float clamped = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) {
        clamped = Mathf::Round(clamped);
    }
    return clamped;
}

// Clamps on reading as well, so a stored value outside the range never reaches callers.
float Slider::value() const { return ClampValue(_value); }

float Slider::normalizedValue() const {
    // A range without width has no fraction to work out, so it counts as 0.
    if (Mathf::Approximately(_minValue, _maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(_minValue, _maxValue, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::Set(float input, bool notify) {
    const float next = ClampValue(input);
    if (_value == next) {
        return;
    }
    _value = next;
    // Redraws before notifying, so listeners find the fill and handle already in place.
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(next);
    }
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        Image* image = fill->gameObject()->GetComponent<Image>();
        // A filled image keeps anchors over the whole parent and shows the value through its fill
        // amount; any other fill is stretched by its anchors.
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        // Equal anchors pin the handle to one point on the axis while it spans the parent on the
        // other. At 0.3 it sits at 0.3, or at 0.7 when reversed.
        min[axis] = max[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Measured in the area the fill or handle moves in, else the slider itself.
    const RectTransform* area = rectTransform();
    if (handleRect && RectTransform::Of(handleRect->parent())) {
        area = static_cast<RectTransform*>(handleRect->parent());
    } else if (fillRect && RectTransform::Of(fillRect->parent())) {
        area = static_cast<RectTransform*>(fillRect->parent());
    }
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local)) {
        return;
    }
    const int axis = Axis();
    const Rect r = area->rect();
    if (r.size()[axis] <= 0.0f) {
        return;
    }
    // With an area from -100 to 100 and the pointer at 50, n is 150 / 200 = 0.75, or 0.25 when
    // reversed. Past either end it stays at 0 or 1.
    float n = std::clamp((local[axis] - r.min()[axis]) / r.size()[axis], 0.0f, 1.0f);
    if (Reversed()) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a slider switched off halfway through a drag stops following
    // the pointer.
    if (eventData.button == InputButton::Left && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

// fillRect and handleRect are plain fields whose assignment redraws nothing, so enabling places
// them.
void Slider::OnEnable() { UpdateVisuals(); }

void Slider::DescribeValue(std::string& out) const {
    char text[64];
    // A float printed with %g takes at most 12 characters, such as -1.17549e-38, so the text fits
    // the buffer.
    std::snprintf(text, sizeof text, " %g (%g..%g)", value(), _minValue, _maxValue);
    out += text;
}

} // namespace engine
