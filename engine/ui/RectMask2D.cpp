/*
 * Tests pointers against the padded rectangle and writes the mask's dump tag.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!isActiveAndEnabled()) {
        return true;
    }
    Vector2 local;
    // A point that cannot be brought into the rectangle's plane counts as a miss.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local)) {
        return false;
    }
    const Rect r = rectTransform()->rect();
    // Padding moves each edge inwards: x from -50 to 50 with 10 left and 20 right becomes -40 to
    // 30.
    const Rect clip = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                                       r.yMax() - padding.w);
    return clip.Contains(local);
}

void RectMask2D::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    out += " [RectMask2D";
    if (softness != Vector2Int(0, 0)) {
        out += " softness=" + std::to_string(softness.x) + "," + std::to_string(softness.y);
    }
    out += "]";
}

} // namespace engine
