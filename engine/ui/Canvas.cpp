/*
 * Works out where a canvas stands in the hierarchy, which canvas decides its sorting, and how its
 * rectangle is laid over the screen. The root and sorting lookups walk the parent transforms on
 * each call and cache nothing, so they follow reparenting and enabling at once. Setters that
 * affect draw order store the value and then touch the engine's UI revision. Enabling registers
 * the canvas with the UI service, and disabling takes it out.
 */
#include "engine/ui/Canvas.h"

#include <cstdio>

#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiSystem.h"
#include "kit/core/Log.h"

namespace engine {

void Canvas::SortingChanged() const {
    if (GameObject* go = gameObject()) {
        go->engine().TouchUiRevision();
    }
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (_renderMode != mode) {
        _renderMode = mode;
        SortingChanged();
    }
}

void Canvas::SetSortingOrder(int order) {
    if (_sortingOrder != order) {
        _sortingOrder = order;
        SortingChanged();
    }
}

void Canvas::SetOverrideSorting(bool value) {
    if (_overrideSorting != value) {
        _overrideSorting = value;
        SortingChanged();
    }
}

void Canvas::SetSortingLayerName(std::string name) {
    const int id = SortingLayer::NameToID(name);
    // Id 0 belongs to 'Default' but also comes back for an unknown name, so the name is compared
    // to tell the two apart. Resetting the name keeps it in step with the id.
    if (id == 0 && name != "Default") {
        kit::Log::Warning("Sorting layer '" + name + "' does not exist; '" + gameObject()->name() +
                          "' is drawn on 'Default'");
        name = "Default";
    }
    _sortingLayerName = std::move(name);
    _sortingLayerId = id;
    SortingChanged();
}

void Canvas::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        kit::Log::Warning("Sorting layer id " + std::to_string(id) + " does not exist; 'Default' is used");
        id = 0;
    }
    _sortingLayerId = id;
    // Read after the fallback, so the stored name and id describe the same layer.
    _sortingLayerName = SortingLayer::IDToName(id);
    SortingChanged();
}

float Canvas::scaleFactor() const {
    // A disabled canvas answers with its own factor instead of its root's.
    const Canvas* root = isActiveAndEnabled() ? rootCanvas() : this;
    return root->_scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    // A zero or negative scale would collapse every element and break the
    // screen-to-canvas mapping.
    _scaleFactor = value > 0.0f ? value : 1.0f;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                return false;
            }
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // There is no early exit: each enabled canvas found higher up replaces the one before. With A
    // above B above this canvas, the result is A.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                root = c;
            }
        }
    }
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs to the nearest enabled canvas above until one overrides sorting or none is left. For
    // a plain canvas inside an overriding one inside a root, the overriding one is returned and
    // the root is not consulted.
    while (!c->_overrideSorting) {
        const Canvas* above = nullptr;
        for (Transform* t = c->transform()->parent(); t && !above; t = t->parent()) {
            for (Canvas* candidate : t->gameObject()->GetComponents<Canvas>()) {
                if (candidate->isActiveAndEnabled()) {
                    above = candidate;
                    break;
                }
            }
        }
        if (!above) {
            break;
        }
        c = above;
    }
    return c;
}

Rect Canvas::pixelRect() const {
    if (_renderMode == RenderMode::WorldSpace) {
        return Rect();
    }
    auto& screen = gameObject()->engine().Service<ScreenService>();
    return Rect(0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

void Canvas::FitToScreen(Vector2 screenSize) {
    RectTransform* rt = rectTransform();
    if (!rt || _renderMode == RenderMode::WorldSpace) {
        return;
    }
    // With both anchors on one point the size delta is the whole size: a 1080x2400 screen at scale
    // 1.25 gives 864x1920 units. The scale factor must therefore be up to date before this runs.
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.5f));
    rt->SetSizeDelta(screenSize / _scaleFactor);
    const Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
    const Transform* above = rt->parent();
    if (!above) {
        rt->SetAnchoredPosition(screenSize * 0.5f);
        // Compared first, so a canvas already in place is not written again.
        if (rt->localScale() != Vector3(_scaleFactor)) {
            rt->SetLocalScale(Vector3(_scaleFactor));
        }
        if (rt->localRotation() != identity) {
            rt->SetLocalRotation(identity);
        }
        return;
    }
    // A screen canvas covers the screen wherever it hangs in the hierarchy.
    const Vector3 center(screenSize * 0.5f, 0.0f);
    // The tolerance absorbs rounding in the computed world position.
    if (glm::distance(rt->position(), center) > 1e-3f) {
        rt->SetPosition(center);
    }
    if (rt->rotation() != identity) {
        rt->SetRotation(identity);
    }
    // Cancels the scale inherited from the parents: under a parent scaled by 2, a factor of 1
    // needs a local scale of 0.5. An axis the parents flatten to zero cannot be compensated and
    // keeps its local scale.
    const Vector3 parentScale = above->lossyScale();
    Vector3 local = rt->localScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0.0f) {
            local[axis] = _scaleFactor / parentScale[axis];
        }
    }
    if (local != rt->localScale()) {
        rt->SetLocalScale(local);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (Engine* engine = Engine::Current()) {
        engine->Service<UiSystem>().UpdateCanvases();
    }
}

void Canvas::OnEnable() { Ui().Register(this); }

void Canvas::OnDisable() {
    if (auto* ui = gameObject()->engine().FindService<UiSystem>()) {
        ui->Unregister(this);
    }
}

void Canvas::DescribeForDump(std::string& out) const {
    // Indexed by the numeric value of RenderMode, so the order must match the enum.
    static const char* modes[] = {"overlay", "camera", "world"};
    std::string text = " [Canvas ";
    char number[96];
    if (isRootCanvas()) {
        const Vector2 size = rectTransform() ? rectTransform()->size() : Vector2(0.0f);
        std::snprintf(number, sizeof number, "%s order %d %gx%g scale %g", modes[static_cast<int>(_renderMode)],
                      _sortingOrder, size.x, size.y, _scaleFactor);
        text += number;
    } else if (_overrideSorting) {
        std::snprintf(number, sizeof number, "order %d override", _sortingOrder);
        text += number;
    } else {
        text += "nested";
    }
    if (_sortingLayerId != 0) {
        text += " layer " + _sortingLayerName;
    }
    out += text + "]";
}

} // namespace engine
