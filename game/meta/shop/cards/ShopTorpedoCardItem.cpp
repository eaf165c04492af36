/*
 * Switches one torpedo's widgets between a locked and an unlocked look; each widget is optional,
 * and calling with the opposite value fully reverses the change.
 */
#include "game/meta/shop/cards/ShopTorpedoCardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Meta::Shop {

void ShopTorpedoCardItem::SetLocked(bool locked) {
    if (_icon) {
        _icon->SetColor(locked ? _lockedColor : _defaultColor);
    }
    if (_count) {
        _count->gameObject()->SetActive(!locked);
    }
    if (_name) {
        _name->gameObject()->SetActive(!locked);
    }
    if (_nameBg) {
        _nameBg->SetActive(!locked);
    }
}

} // namespace Game::Meta::Shop
