/*
 * Asks the UiSystem to redo the layout around this element when it is switched on or off or a
 * setter changes a value; without an object or a UiSystem, nothing happens.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (GameObject* go = gameObject()) {
        if (auto* ui = go->engine().FindService<UiSystem>()) {
            ui->MarkLayoutForRebuild(rectTransform());
        }
    }
}

void LayoutElement::OnEnable() { SetDirty(); }

void LayoutElement::OnDisable() { SetDirty(); }

} // namespace engine
