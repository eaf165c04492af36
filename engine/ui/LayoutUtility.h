#pragma once

namespace engine {

class RectTransform;
class ILayoutElement;

// The sizes layout reads off an element: of the layout-element components on
// its object (images, texts, groups, LayoutElement), the enabled one with the
// highest priority that has a value wins; missing values read as 0, so the
// preferred size is at least the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);

    using Property = float (ILayoutElement::*)() const;
    static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

} // namespace engine
