#pragma once

#include <vector>

#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"

namespace engine {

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

    // The enabled layout components of an object.
    struct Parts {
        std::vector<ILayoutElement*> elements;
        // Self controllers (size fitters) first.
        std::vector<ILayoutController*> controllers;
        bool hasGroup = false;
        bool ignored = false;
    };
    // Valid until the next call, or, while a PassScope lives, for the pass.
    static const Parts& PartsOf(const GameObject* object);

    // While one lives (a layout pass), each object's components are looked up
    // once: a pass reads the same children many times, and finding
    // interfaces among components is what layout would spend its time on.
    class PassScope {
    public:
        PassScope();
        ~PassScope();
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;

    private:
        bool _owner;
    };
};

} // namespace engine
