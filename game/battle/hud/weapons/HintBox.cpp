/*
 * Passes show, text and position requests on to the scene objects, skipping a label or rectangle
 * that is not set.
 */
#include "game/battle/hud/weapons/HintBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::Core::UI {

void HintBox::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void HintBox::SetText(const std::string& text) {
    if (engine::Text* label = hintTmp.Get()) {
        label->SetText(text);
    }
}

void HintBox::SetArrowPosition(bool isDefaultPos) {
    // Moves the whole bubble between its two anchored positions; the arrow itself is not touched
    // here.
    if (engine::RectTransform* rect = _hintBoxRect.Get()) {
        const engine::Vector2& position = isDefaultPos ? _pos_Top : _pos_Bottom;
        rect->SetAnchoredPosition(engine::Vector2(position.x, position.y));
    }
}

} // namespace Game::Core::UI
