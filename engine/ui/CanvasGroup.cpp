/*
 * Folds the canvas groups on an element and its ancestors into one answer, walking upward from the
 * element on each call. Alphas are multiplied, the two flags can only go from on to off, and the
 * first group responsible for each refusal is kept. The dump mentions alpha only below one and the
 * flags only when off.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::Effect CanvasGroup::Evaluate(const Transform* element) {
    Effect effect;
    for (const Transform* t = element; t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A group on an inactive object (a template) still counts: the
            // question is what the element would allow where it stands.
            if (!group->enabled()) {
                continue;
            }
            effect.alpha *= group->_alpha;
            // Records the group that takes the running product to zero; a later one cannot replace
            // it.
            if (effect.alpha <= 0.0f && !effect.invisibleBy) {
                effect.invisibleBy = group;
            }
            if (!group->interactable && effect.interactable) {
                effect.interactable = false;
                effect.notInteractableBy = group;
            }
            if (!group->blocksRaycasts && effect.blocksRaycasts) {
                effect.blocksRaycasts = false;
                effect.notBlockingBy = group;
            }
            // Only noted here, so the remaining groups on the same object still count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return effect;
}

void CanvasGroup::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    if (_alpha < 1.0f) {
        char text[32];
        std::snprintf(text, sizeof text, " alpha=%g", _alpha);
        out += text;
    }
    if (!interactable) {
        out += " group-not-interactable";
    }
    if (!blocksRaycasts) {
        out += " passes-pointers";
    }
}

} // namespace engine
