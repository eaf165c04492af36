/*
 * Plays the flash once at start if the same object carries a ButtonMaskedFlasher, and otherwise
 * does nothing.
 */
#include "game/meta/shop/liveops/AutoplayFlash.h"

#include "engine/scene/GameObject.h"
#include "game/menus/common/ButtonMaskedFlasher.h"

namespace Game::Meta::Shop {

void AutoplayFlash::Start() {
    if (auto* flasher = gameObject()->GetComponent<Menus::ButtonMaskedFlasher>()) {
        flasher->PlayFlash();
    }
}

} // namespace Game::Meta::Shop
