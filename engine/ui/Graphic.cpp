/*
 * Registers graphics with the UI system while they are enabled and decides whether a pointer may
 * land on one. The hit test starts with the rectangle and then climbs the parents, where a canvas
 * group or filter can still refuse it. Enabling, disabling or a change of content marks the layout
 * for a rebuild through the same UI system.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/ColorUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::SetCanvasRendererAlpha(float alpha) { _rendererAlpha = std::clamp(alpha, 0.0f, 1.0f); }

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) { SetCanvasRendererAlpha(alpha); }

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        // Looks at each canvas on the object, so a disabled one does not hide an enabled one
        // beside it or further up.
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                return c;
            }
        }
    }
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint)) {
        return false;
    }
    // Set once a group that ignores its parents has been passed; groups higher up then have no
    // say, but filters such as masks still do.
    bool skipGroups = false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool lastLevel = false;
        bool ignoresParents = false;
        for (const auto& component : t->gameObject()->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour && !behaviour->enabled()) {
                continue;
            }
            if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->overrideSorting()) {
                // Only noted here, so the remaining components of this object are still asked
                // before the climb ends.
                lastLevel = true;
            }
            if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
                if (skipGroups) {
                    continue;
                }
                if (!group->blocksRaycasts) {
                    return false;
                }
                ignoresParents = ignoresParents || group->ignoreParentGroups;
                continue;
            }
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get())) {
                if (!filter->IsRaycastLocationValid(screenPoint)) {
                    return false;
                }
            }
        }
        // Merged after the whole object is done, so a group's flag affects the levels above it and
        // not its neighbours, whatever the component order.
        skipGroups = skipGroups || ignoresParents;
        if (lastLevel) {
            break;
        }
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform(); rt && gameObject()) {
        // Does nothing when there is no UI system, instead of requiring one.
        if (auto* ui = gameObject()->engine().FindService<UiSystem>()) {
            ui->MarkLayoutForRebuild(rt);
        }
    }
}

void Graphic::OnEnable() {
    Ui().RegisterGraphic(this);
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    if (auto* ui = gameObject()->engine().FindService<UiSystem>()) {
        ui->UnregisterGraphic(this);
    }
    SetLayoutDirty();
}

void Graphic::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    const Color c = color();
    // Judged by the product of both alphas: a colour alpha of 1 with a renderer alpha of 0 is
    // clear. The hex code below carries the colour's own alpha only.
    if (c.a * _rendererAlpha <= 0.0f) {
        out += " clear";
    } else if (!(c == Color::white())) {
        out += " #" + ColorUtility::ToHtmlStringRGBA(c);
    }
}

} // namespace engine
