#pragma once

#include <array>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Transient.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiFwd.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Space kept free inside a layout group's edges, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Arranges the active children of its object (those not ignoring layout), in
// sibling order, and tells its own parent how large it wants to be. Changes
// of its settings, of its own size and of the set of children it arranges
// are picked up at the next canvas update.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup, public ILayoutWatcher {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding) { Set(_padding, padding); }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Set(_childAlignment, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totals->at(0).x; }
    float preferredWidth() const override { return _totals->at(0).y; }
    float flexibleWidth() const override { return _totals->at(0).z; }
    float minHeight() const override { return _totals->at(1).x; }
    float preferredHeight() const override { return _totals->at(1).y; }
    float flexibleHeight() const override { return _totals->at(1).z; }

    bool PollLayoutChanges() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The children laid out in the current pass.
    const std::vector<RectTransform*>& rectChildren() const { return *_rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return (*_totals)[static_cast<size_t>(axis)].x; }
    float GetTotalPreferredSize(int axis) const { return (*_totals)[static_cast<size_t>(axis)].y; }
    float GetTotalFlexibleSize(int axis) const { return (*_totals)[static_cast<size_t>(axis)].z; }
    // Where content of that size (padding excluded) starts along the axis,
    // measured from the left or top edge, by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right, or top/middle/bottom.
    float GetAlignmentOnAxis(int axis) const;
    float PaddingAlong(int axis) const {
        return static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    }
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge,
    // keeping its size or giving it `size`.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    Vector2 OwnSize() const;

    template <class T>
    void Set(T& field, T value) {
        if (!(field == value)) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

private:
    void CollectChildren(std::vector<RectTransform*>& out) const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    Transient<std::vector<RectTransform*>> _rectChildren;
    // Per axis: minimum, preferred and flexible size.
    Transient<std::array<Vector3, 2>> _totals;
    Transient<std::vector<int>> _seenChildren;
    Transient<Vector2> _seenSize;
    Transient<bool> _polled;
};

} // namespace engine
