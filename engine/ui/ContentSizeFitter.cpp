/*
 * Resizes a rectangle to its minimum or preferred layout size, one axis per call. Changing a mode,
 * enabling or disabling only marks the layout for rebuild; the size changes when the layout
 * setters are called. An unconstrained axis is left alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (_horizontalFit != mode) {
        _horizontalFit = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (_verticalFit != mode) {
        _verticalFit = mode;
        SetDirty();
    }
}

// Axis 0 is horizontal and 1 vertical, the numbering the layout queries share.
void ContentSizeFitter::FitAlongAxis(int axis) {
    const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    RectTransform* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) {
        return;
    }
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    // With no game object or no UI service there is nothing to mark.
    if (GameObject* go = gameObject()) {
        if (auto* ui = go->engine().FindService<UiSystem>()) {
            ui->MarkLayoutForRebuild(rectTransform());
        }
    }
}

} // namespace engine
