/*
 * Hides one effect object and shows another in Start, skipping either one that is not set; nothing
 * here switches them back.
 */
#include "game/battle/units/behaviours/DamageFireView.h"

#include "engine/scene/GameObject.h"

namespace Game::Units {

void DamageFireView::SetParts(engine::GameObject* oldSmokeFire, engine::GameObject* newSmokeFire) {
    _oldSmokeFire = oldSmokeFire;
    _newSmokeFire = newSmokeFire;
}

void DamageFireView::Start() {
    if (_oldSmokeFire) {
        _oldSmokeFire->SetActive(false);
    }
    if (_newSmokeFire) {
        _newSmokeFire->SetActive(true);
    }
}

} // namespace Game::Units
