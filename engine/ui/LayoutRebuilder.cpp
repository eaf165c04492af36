/*
 * Runs one layout pass over a subtree in four walks: width inputs, width control, height inputs,
 * height control. Input walks visit children before their parent, control walks the parent before
 * its children. The two public requests hand over to the UiSystem and ignore a null rectangle or
 * one without an object.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <class Fn>
void CalculateInputs(RectTransform* rect, Fn&& calculate) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    // This reference is used after the recursion below, which calls PartsOf again. It stays valid
    // because Rebuild holds a PassScope; without one, the nested calls would overwrite it.
    const LayoutUtility::Parts& parts = LayoutUtility::PartsOf(go);
    if (parts.elements.empty() && !parts.hasGroup) {
        return;
    }
    // Children come first, since a group adds up its own size from sizes they have already
    // calculated.
    for (Transform* child : rect->children()) {
        if (auto* childRect = RectTransform::Of(child)) {
            CalculateInputs(childRect, calculate);
        }
    }
    for (ILayoutElement* element : parts.elements) {
        calculate(*element);
    }
}

template <class Fn>
void Control(RectTransform* rect, Fn&& control, std::vector<UIBehaviour*>& touched) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    const LayoutUtility::Parts& parts = LayoutUtility::PartsOf(go);
    if (parts.controllers.empty()) {
        return;
    }
    // Controllers run before the walk goes down, so a nested group divides the size its parent has
    // just given it.
    for (ILayoutController* controller : parts.controllers) {
        control(*controller);
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(controller)) {
            // Added once per axis, so a behaviour can appear twice in the list after a full pass.
            touched.push_back(behaviour);
        }
    }
    for (Transform* child : rect->children()) {
        if (auto* childRect = RectTransform::Of(child)) {
            Control(childRect, control, touched);
        }
    }
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform* root, std::vector<UIBehaviour*>& touched) {
    LayoutUtility::PassScope pass;
    CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); }, touched);
    // Heights are calculated after the widths are set, so an element whose height depends on its
    // width, such as wrapped text, sees the new one.
    CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); }, touched);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->gameObject()) {
        return;
    }
    layoutRoot->gameObject()->engine().Service<UiSystem>().RebuildLayoutNow(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()) {
        return;
    }
    rect->gameObject()->engine().Service<UiSystem>().MarkLayoutForRebuild(rect);
}

} // namespace engine
