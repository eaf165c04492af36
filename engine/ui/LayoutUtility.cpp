/*
 * Finds the layout components of an object and picks the size that counts among them. Size queries
 * go through GetLayoutProperty, which reads the element list from PartsOf. During a pass, PartsOf
 * fills an entry per object once and keeps it in a cache shared through g_pass; outside a pass it
 * gathers the components afresh on each call. A component enabled or disabled in the middle of a
 * pass is therefore not noticed for objects already looked up.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using PassCache = std::unordered_map<const GameObject*, LayoutUtility::Parts>;
// Null outside a pass, which is how PartsOf tells the two modes apart. Each thread has its own.
thread_local PassCache* g_pass = nullptr;

void Fill(const GameObject* go, LayoutUtility::Parts& parts) {
    parts.elements.clear();
    parts.controllers.clear();
    parts.hasGroup = false;
    parts.ignored = false;
    size_t selfControllers = 0;
    for (const auto& c : go->components()) {
        Component* component = c.get();
        if (component == go->transform()) {
            continue;
        }
        // Disabled behaviours take no part in layout; components that aren't behaviours have no
        // such switch and go on to the checks below.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->isActiveAndEnabled()) {
            continue;
        }
        if (auto* element = dynamic_cast<ILayoutElement*>(component)) {
            parts.elements.push_back(element);
        }
        if (auto* controller = dynamic_cast<ILayoutController*>(component)) {
            if (dynamic_cast<ILayoutSelfController*>(controller)) {
                // Inserting at the running count keeps self controllers ahead of the rest and in
                // component order: a group G followed by fitters A and B ends up as A, B, G.
                parts.controllers.insert(parts.controllers.begin() + static_cast<long>(selfControllers++), controller);
            } else {
                parts.controllers.push_back(controller);
            }
            parts.hasGroup = parts.hasGroup || dynamic_cast<ILayoutGroup*>(controller) != nullptr;
        }
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component)) {
            parts.ignored = parts.ignored || ignorer->ignoreLayout();
        }
    }
}

} // namespace

// Only the outermost scope creates the cache and deletes it. A nested one joins it, so references
// taken by the outer pass survive the inner scope's end.
LayoutUtility::PassScope::PassScope() : _owner(g_pass == nullptr) {
    if (_owner) {
        g_pass = new PassCache();
    }
}

LayoutUtility::PassScope::~PassScope() {
    if (_owner) {
        delete g_pass;
        g_pass = nullptr;
    }
}

const LayoutUtility::Parts& LayoutUtility::PartsOf(const GameObject* object) {
    if (g_pass) {
        // An unordered_map doesn't move its values when it grows, so references handed out earlier
        // in the pass stay valid as entries are added.
        auto [it, created] = g_pass->try_emplace(object);
        if (created) {
            Fill(object, it->second);
        }
        return it->second;
    }
    // One buffer per thread, refilled by the next call outside a pass; callers must not keep the
    // reference beyond that.
    thread_local Parts scratch;
    Fill(object, scratch);
    return scratch;
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    // Without an object the result is 0, not defaultValue.
    if (!rect || !rect->gameObject()) {
        return 0.0f;
    }
    float value = defaultValue;
    int best = INT_MIN;
    for (ILayoutElement* element : PartsOf(rect->gameObject()).elements) {
        const int priority = element->layoutPriority();
        if (priority < best) {
            continue;
        }
        const float candidate = (element->*property)();
        // A negative value means "not set" and is skipped before it can raise best. With 80 at
        // priority 0 and -1 at priority 1, the result is still 80.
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
    // A minimum of 120 with a preferred width of 80 gives 120.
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
// Axis 0 is the width; any other value reads the height.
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
