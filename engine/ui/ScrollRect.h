#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll view: dragging anywhere on it moves `content` inside `viewport`
// (its own rectangle when none is set) along the enabled axes. Let go, the
// content keeps its speed and slows down (inertia, decelerationRate is the
// speed left after one second); Elastic pulls content dragged past an edge
// back, Clamped never lets it past. Normalised positions run from 0 (left,
// bottom) to 1 (right, top). onValueChanged reports the normalised position
// once per frame in which the content or the view moved or changed size.
// Movement runs in unscaled time, so lists scroll while the game is paused.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IUiDescribable {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return *_velocity; }
    void SetVelocity(Vector2 velocity) { *_velocity = velocity; }
    void StopMovement() { *_velocity = Vector2(0.0f); }
    bool IsDragging() const { return *_dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void DescribeForDump(std::string& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // A rectangle in the viewport's space.
    struct Box {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };
    struct Frame {
        Box content;
        Box view;
    };

    RectTransform* ViewRect() const;
    Frame Measure() const;
    // How far content moved by `delta` would have to come back to stay in view.
    Vector2 CalculateOffset(const Frame& frame, Vector2 delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    void RememberFrame();
    static float RubberDelta(float overStretching, float viewSize);

    Transient<Vector2> _velocity;
    Transient<bool> _dragging;
    Transient<Vector2> _pointerStartLocalCursor;
    Transient<Vector2> _contentStartPosition;
    Transient<Vector2> _prevPosition;
    Transient<Frame> _prevFrame;
};

} // namespace engine
