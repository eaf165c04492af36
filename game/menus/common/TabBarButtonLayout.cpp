/*
 * Restyles a row of tabs whenever one is clicked. Start looks up each button's rect and image and
 * subscribes to its clicks, and OnButtonClick then sets every look through SetLook. Start itself
 * applies no look, so the tabs keep their scene look until the first selection.
 */
#include "game/menus/common/TabBarButtonLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Game::Menus {

void TabBarButtonLayout::Start() {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        AnimatedButton& tab = _buttons[i];
        engine::Button* button = tab.Button.Get();
        if (!button) {
            continue;
        }
        tab._btnRect = button->rectTransform();
        tab._btnImage = button->gameObject()->GetComponent<engine::Image>();
        // The handler captures the index, not a reference, because _buttons is a public vector
        // whose elements may move. The bounds check covers a list that has shrunk since.
        _clicks->Add(button->onClick.Subscribe([this, i] {
            if (i < _buttons.size()) {
                OnButtonClick(_buttons[i]);
            }
        }));
    }
}

void TabBarButtonLayout::OnButtonClick(const AnimatedButton& selected) {
    // Every tab goes idle first, the selected one included, so no earlier choice has to be
    // remembered.
    for (const AnimatedButton& tab : _buttons) {
        SetLook(tab, false);
    }
    SetLook(selected, true);
}

void TabBarButtonLayout::SetLook(const AnimatedButton& tab, bool active) const {
    if (engine::RectTransform* rect = tab._btnRect.Get()) {
        rect->SetSizeDelta(active ? _activeButtonSize : _idleButtonSize);
    }
    if (engine::Image* image = tab._btnImage.Get()) {
        image->SetSprite(active ? _activeButtonSprite.Get() : _idleButtonSprite.Get());
    }
    if (engine::Image* footer = tab.Footer.Get()) {
        // Footers take a sprite only when both looks have one.
        const bool bothSet = _activeButtonFooterSprite && _idleButtonFooterSprite;
        // With one of the two footer sprites missing, the footer's sprite is cleared for both
        // looks.
        footer->SetSprite(!bothSet ? nullptr
                          : active ? _activeButtonFooterSprite.Get()
                                   : _idleButtonFooterSprite.Get());
    }
}

} // namespace Game::Menus
