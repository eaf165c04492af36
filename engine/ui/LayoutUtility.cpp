#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    if (!rect || !rect->gameObject()) {
        return 0.0f;
    }
    float value = defaultValue;
    int best = INT_MIN;
    for (const auto& c : rect->gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(c.get());
        if (!element) {
            continue;
        }
        if (auto* behaviour = dynamic_cast<Behaviour*>(c.get()); behaviour && !behaviour->isActiveAndEnabled()) {
            continue;
        }
        const int priority = element->layoutPriority();
        if (priority < best) {
            continue;
        }
        const float candidate = (element->*property)();
        if (candidate < 0.0f) {
            continue;
        }
        if (priority > best) {
            value = candidate;
            best = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0.0f);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect), GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0.0f));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::flexibleWidth, 0.0f);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::minHeight, 0.0f);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect), GetLayoutProperty(rect, &ILayoutElement::preferredHeight, 0.0f));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return GetLayoutProperty(rect, &ILayoutElement::flexibleHeight, 0.0f);
}
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace engine
