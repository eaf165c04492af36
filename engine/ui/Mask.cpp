/*
 * Accepts every point while the mask is inactive or disabled, and adds a dump tag when it is
 * enabled.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    return !isActiveAndEnabled() || RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

void Mask::DescribeForDump(std::string& out) const {
    if (enabled()) {
        out += " [Mask]";
    }
}

} // namespace engine
