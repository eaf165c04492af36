/*
 * Moves a content rectangle behind a view in response to drags, inertia, edge springs and
 * normalised positions. Measure puts both rectangles into the view's local space, and
 * CalculateOffset tells how far content must come back to cover the view; dragging, settling and
 * the normalised getters and setters build on Measure. Drag events record a start point and place
 * the content directly. LateUpdate then tracks speed while dragging, or glides and springs after
 * release, and finally reports a change against the remembered frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) {
        return v;
    }
    return rectTransform();
}

// Without a view both boxes stay zero. Without content the content box equals the view, so no
// offset arises.
ScrollRect::Frame ScrollRect::Measure() const {
    Frame frame;
    RectTransform* view = ViewRect();
    if (!view) {
        return frame;
    }
    const Rect viewRect = view->rect();
    frame.view = {viewRect.min(), viewRect.max()};
    RectTransform* c = content.Get();
    if (!c) {
        frame.content = frame.view;
        return frame;
    }
    // Starts inside out so that the first corner sets both bounds. Taking the extremes of all the
    // corners gives an axis-aligned box even when the content is turned relative to the view.
    Vector2 lo(Mathf::Infinity);
    Vector2 hi(Mathf::NegativeInfinity);
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    // Content smaller than the view counts as filling it, aligned by its
    // pivot, so a short list neither scrolls nor springs.
    Vector2 size = hi - lo;
    Vector2 center = (hi + lo) * 0.5f;
    const Vector2 excess = frame.view.size() - size;
    const Vector2 pivot = c->pivot();
    // Example: in a view from -400 to 400, content 500 high with pivot y = 1 and its top at 400
    // has centre 150 and excess 300. The centre moves by 300 * 0.5 to 0 and the size becomes 800,
    // so the box matches the view exactly.
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = frame.view.size()[axis];
        }
    }
    frame.content = {center - size * 0.5f, center + size * 0.5f};
    return frame;
}

// Example: with the view at -400 to 400 and content at -1600 to 400, a delta of -300 lowers the
// top to 100, and the result is +300 on y. Measure never returns content smaller than the view, so
// at most one edge per axis can show a gap. A disabled axis gives 0.
Vector2 ScrollRect::CalculateOffset(const Frame& frame, Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector2 min = frame.content.min + delta;
    const Vector2 max = frame.content.max + delta;
    if (horizontal) {
        if (min.x > frame.view.min.x) {
            offset.x = frame.view.min.x - min.x;
        } else if (max.x < frame.view.max.x) {
            offset.x = frame.view.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < frame.view.max.y) {
            offset.y = frame.view.max.y - max.y;
        } else if (min.y > frame.view.min.y) {
            offset.y = frame.view.min.y - min.y;
        }
    }
    return offset;
}

// Maps an overshoot to a smaller one with the same sign that approaches viewSize but never reaches
// it. An overshoot of 800 in a view of 800 shows as (1 - 1 / 1.55) * 800, about 284.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    const float stretch = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -stretch : stretch;
}

// A disabled axis keeps its current value, and an unchanged position is not written at all.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        c->SetAnchoredPosition(position);
    }
}

float ScrollRect::NormalizedAlong(int axis) const {
    const Frame frame = Measure();
    const float contentSize = frame.content.size()[axis];
    const float viewSize = frame.view.size()[axis];
    // Nothing is hidden here, so the division below would be by zero or close to it; the answer is
    // then just one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return frame.view.min[axis] > frame.content.min[axis] ? 1.0f : 0.0f;
    }
    return (frame.view.min[axis] - frame.content.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    const Frame frame = Measure();
    // Example: content from -1600 to 400 in a view from -400 to 400 hides 1200. A value of 0.75
    // wants the content's minimum at -400 - 900 = -1300, a shift of +300. The value is not
    // clamped, so one outside 0 to 1 places the content past an edge.
    const float hidden = frame.content.size()[axis] - frame.view.size()[axis];
    const float targetMin = frame.view.min[axis] - value * hidden;
    const float shift = targetMin - frame.content.min[axis];
    // Shifts up to 0.01 are ignored, and the speed along this axis is then left alone too.
    if (std::fabs(shift) > 0.01f) {
        Vector2 position = c->anchoredPosition();
        position[axis] += shift;
        c->SetAnchoredPosition(position);
        (*_velocity)[axis] = 0.0f;
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAlong(value.x, 0);
    SetNormalizedAlong(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAlong(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAlong(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(value, 1); }

// Stops a glide as soon as a drag might start, so that gliding content can be caught.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        *_velocity = Vector2(0.0f);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !content) {
        return;
    }
    Vector2 local;
    // On failure no start point is recorded and _dragging is not set, so no drag begins from this
    // event.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, local)) {
        return;
    }
    *_pointerStartLocalCursor = local;
    *_contentStartPosition = content->anchoredPosition();
    *_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!*_dragging || eventData.button != InputButton::Left || !IsActive() || !content) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, local)) {
        return;
    }
    // Worked out from the drag's start rather than added up per event, so rounding errors and
    // earlier edge corrections do not accumulate.
    Vector2 position = *_contentStartPosition + (local - *_pointerStartLocalCursor);
    const Frame frame = Measure();
    // The frame was measured at the current position, so the delta is the wanted position minus
    // the current one.
    const Vector2 offset = CalculateOffset(frame, position - content->anchoredPosition());
    // This puts the content exactly on the edge; Elastic then lets it out again by the damped
    // overshoot. Pulled 300 past the top of an 800 view, y goes from -300 to 0 and then to about
    // -136.8.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], frame.view.size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// Only the flag is cleared. The velocity stays for LateUpdate to glide with.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) {
        *_dragging = false;
    }
}

void ScrollRect::RememberFrame() {
    *_prevPosition = content ? content->anchoredPosition() : Vector2(0.0f);
    *_prevFrame = Measure();
}

// Sets the baseline, so that the first LateUpdate does not compare against values from before
// enabling.
void ScrollRect::OnEnable() { RememberFrame(); }

void ScrollRect::OnDisable() {
    *_dragging = false;
    *_velocity = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    const Frame frame = Measure();
    const Vector2 offset = CalculateOffset(frame, Vector2(0.0f));
    Vector2& velocity = *_velocity;
    // A zero time step would divide by zero in the speed measurement below. The change report at
    // the end still runs.
    if (dt > 0.0f) {
        if (!*_dragging && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // On an axis past its edge the spring takes over from inertia. It aims at position
                // + offset, which is the edge, and starts from the current speed, so the motion
                // carries on smoothly.
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity[axis];
                    position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                       elasticity, Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1.0f) {
                        speed = 0.0f;
                    }
                    velocity[axis] = speed;
                } else if (inertia) {
                    // Raising to dt makes the decay independent of the frame rate: at 0.135, a
                    // speed of 1000 is about 367 after half a second. Decay alone would take very
                    // long to reach zero, hence the cut-off below 1.
                    velocity[axis] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity[axis]) < 1.0f) {
                        velocity[axis] = 0.0f;
                    }
                    position[axis] += velocity[axis] * dt;
                } else {
                    velocity[axis] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // The frame predates this step's movement, so the step is passed as the delta.
                position += CalculateOffset(frame, position - c->anchoredPosition());
            }
            SetContentAnchoredPosition(position);
        }
        if (*_dragging && inertia) {
            // The stored position is still last frame's, because it is refreshed whenever the
            // content moved. The speed moves towards the measured one by 10 * dt, about a sixth at
            // 60 frames per second; the cap at 1 prevents overshooting on frames longer than 0.1
            // s.
            const Vector2 measured = (c->anchoredPosition() - *_prevPosition) / dt;
            velocity = velocity + (measured - velocity) * std::min(dt * 10.0f, 1.0f);
        }
    }
    const Frame now = Measure();
    if (!(now.content == _prevFrame->content) || !(now.view == _prevFrame->view) ||
        c->anchoredPosition() != *_prevPosition) {
        // Stored before the listeners run, so if one of them moves the content, the next
        // LateUpdate sees that as a new change.
        RememberFrame();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    char text[64];
    const Vector2 n = normalizedPosition();
    if (horizontal && vertical) {
        std::snprintf(text, sizeof text, " [ScrollRect h=%.2f v=%.2f]", n.x, n.y);
    } else if (horizontal) {
        std::snprintf(text, sizeof text, " [ScrollRect h=%.2f]", n.x);
    } else {
        std::snprintf(text, sizeof text, " [ScrollRect v=%.2f]", n.y);
    }
    out += text;
}

} // namespace engine
