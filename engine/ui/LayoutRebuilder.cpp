#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool Enabled(Component* c) {
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class Fn>
void CalculateInputs(RectTransform* rect, Fn&& calculate) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    bool involved = false;
    for (const auto& c : go->components()) {
        if (Enabled(c.get()) && (dynamic_cast<ILayoutElement*>(c.get()) || dynamic_cast<ILayoutGroup*>(c.get()))) {
            involved = true;
            break;
        }
    }
    if (!involved) {
        return;
    }
    for (Transform* child : rect->children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
            CalculateInputs(childRect, calculate);
        }
    }
    // Copy: a calculation may add components (it should not, but a game
    // element's override could).
    std::vector<Component*> components;
    for (const auto& c : go->components()) {
        components.push_back(c.get());
    }
    for (Component* c : components) {
        if (auto* element = dynamic_cast<ILayoutElement*>(c); element && Enabled(c)) {
            calculate(*element);
        }
    }
}

template <class Fn>
void Control(RectTransform* rect, Fn&& control, std::vector<UIBehaviour*>& touched) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    std::vector<Component*> controllers;
    for (const auto& c : go->components()) {
        if (dynamic_cast<ILayoutController*>(c.get()) && Enabled(c.get())) {
            controllers.push_back(c.get());
        }
    }
    if (controllers.empty()) {
        return;
    }
    for (int selfPass = 1; selfPass >= 0; --selfPass) {
        for (Component* c : controllers) {
            const bool isSelf = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            if (isSelf == (selfPass == 1)) {
                control(*dynamic_cast<ILayoutController*>(c));
                if (auto* behaviour = dynamic_cast<UIBehaviour*>(c)) {
                    touched.push_back(behaviour);
                }
            }
        }
    }
    for (Transform* child : rect->children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
            Control(childRect, control, touched);
        }
    }
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform* root, std::vector<UIBehaviour*>& touched) {
    CalculateInputs(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); }, touched);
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
