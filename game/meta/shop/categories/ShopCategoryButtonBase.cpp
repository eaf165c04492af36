/*
 * Connects a category button's clicks to its handler and shows its selected state, in which it
 * takes no taps.
 */
#include "game/meta/shop/categories/ShopCategoryButtonBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Game::Meta::Shop {

void ShopCategoryButtonBase::Connect() {
    engine::Button* button = _button.Get();
    // Repeated calls subscribe once. Without a button nothing is marked, so a later call can still
    // connect.
    if (*_connected || !button) {
        return;
    }
    *_connected = true;
    *_click = button->onClick.Subscribe([this] { OnButtonClicked(); });
}

void ShopCategoryButtonBase::SetSelected(bool selected) {
    _isSelected = selected;
    if (engine::GameObject* idle = _idle.Get()) {
        idle->SetActive(!selected);
    }
    if (engine::GameObject* chosen = _selected.Get()) {
        chosen->SetActive(selected);
    }
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(!selected);
    }
}

// Ends the click subscription, whose handler captures this object.
void ShopCategoryButtonBase::OnDestroy() { _click->Dispose(); }

} // namespace Game::Meta::Shop
