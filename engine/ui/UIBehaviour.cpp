/*
 * Connects a UI component to its object's RectTransform and to the engine's UI service.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return RectTransform::Of(transform()); }

void UIBehaviour::Awake() {
    // An override that needs rectTransform() should call this first.
    if (!rectTransform()) {
        gameObject()->AddComponent<RectTransform>();
    }
}

UiSystem& UIBehaviour::Ui() const { return gameObject()->engine().Service<UiSystem>(); }

} // namespace engine
