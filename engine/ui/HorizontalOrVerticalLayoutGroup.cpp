/*
 * Sizes and places children in a line, with one pair of methods serving rows and columns on both
 * axes. The calculating pass stores the group's minimum, preferred and flexible totals for an
 * axis, and the placing pass reads them back, so it must run second for that axis. Both get each
 * child's figures from the same helper with the same flags, which keeps totals and placement in
 * step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child,
                                                                                          int axis, bool control,
                                                                                          bool expand) const {
    ChildSizes sizes{};
    if (control) {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child the group doesn't control is rigid: its present size is both minimum and
        // preferred.
        sizes.min = child->sizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    }
    if (expand) {
        // Raises the flexibility to at least 1; a child that already asks for 3 keeps its 3.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = PaddingAlong(axis);
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    // Across the stacking direction the largest child decides; along it the
    // children add up.
    const bool across = isVertical != (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(child, axis, control, expand);
        if (across) {
            // The running maximum starts at the padding, so a group without children still asks
            // for that much.
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + _spacing;
            totalPreferred += s.preferred + _spacing;
            totalFlexible += s.flexible;
        }
    }
    // Each child added a gap behind it, and the last has none: three children of 100 with spacing
    // 10 come to 330, less 10. An empty group added no gap to take off.
    if (!across && !rectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnSize()[axis];
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const float innerSize = size - PaddingAlong(axis);

    if (across) {
        for (RectTransform* child : rectChildren()) {
            const ChildSizes s = GetChildSizes(child, axis, control, expand);
            // In a group 200 wide with 180 inside the padding, a child with minimum 50 and
            // preferred 120 gets 120 if rigid and 180 if flexible.
            const float required = std::clamp(innerSize, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is shifted within its cell: 100 in a cell of
                // 180 at alignment 0.5 moves by 40.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleShare = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nobody can take the spare space, so the children are aligned as one block. The
            // stored total includes the padding, which is taken off to get the block's own size.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingAlong(axis));
        } else {
            // Space per unit of flexibility: a surplus of 90 over children with 1 and 2 gives 30 a
            // unit, so they grow by 30 and 60.
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Short of the preferred total, every child gives up the same fraction of
    // the way from its preferred down to its minimum size.
    float towardsPreferred = 0.0f;
    // Equal totals would divide by zero; the fraction then stays 0 and children start from their
    // minimum. Otherwise a size of 250 between totals of 200 and 300 gives 0.5, and a child
    // ranging from 50 to 150 gets 100.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        towardsPreferred = std::clamp((size - GetTotalMinSize(axis)) /
                                          (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                      0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren()) {
        const ChildSizes s = GetChildSizes(child, axis, control, expand);
        const float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell and not by the child's own size, so an uncontrolled child still
        // takes up its full share of the line.
        pos += childSize + _spacing;
    }
}

} // namespace engine
