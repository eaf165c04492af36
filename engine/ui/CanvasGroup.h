#pragma once

#include <string>

#include "engine/scene/SceneFwd.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Fades and gates a whole subtree of UI at once. Groups nest: alphas
// multiply, and interactable / blocksRaycasts must hold in every group above
// an element, up to and including the first group that ignores its parents.
//   interactable   off: buttons, toggles, sliders and scroll views below do
//                  not react (a press on them is still caught and goes no further)
//   blocksRaycasts off: pointers pass through the subtree to what lies below
// A disabled group has no effect.
class CanvasGroup : public UIBehaviour, public IUiDescribable {
public:
    float alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on and above `element` allow, and the first group that
    // refused each.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        const CanvasGroup* notInteractableBy = nullptr;
        const CanvasGroup* notBlockingBy = nullptr;
        const CanvasGroup* invisibleBy = nullptr;
    };
    static Effect Evaluate(const Transform* element);

    void DescribeForDump(std::string& out) const override;

private:
    float _alpha = 1.0f;
};

} // namespace engine
