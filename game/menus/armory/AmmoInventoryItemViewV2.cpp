/*
 * Adds to the pictured card a lock text from the shared unlock texts and, once the parent has set
 * up the rest, a size: the unlocked one for Enabled, the locked one for the other states,
 * ComingSoon included.
 */
#include "game/menus/armory/AmmoInventoryItemViewV2.h"

#include "game/core/services/loca/UnlockTexts.h"

namespace Game::Menus {

std::string AmmoInventoryItemViewV2::ReturnLocalizedLockedText(
    const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) const {
    return Core::UnlockTexts::GetSharedUnlockLocalized(unlockConfig);
}

void AmmoInventoryItemViewV2::Initialize(const Weapons::AmmoBlueprint& ammo, ViewState state,
                                         const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) {
    AmmoInventoryItemViewV3::Initialize(ammo, state, unlockConfig);
    // A card with no rect assigned keeps its size.
    if (engine::RectTransform* card = _cardRect.Get()) {
        card->SetSizeDelta(state == ViewState::Enabled ? _sizeUnlocked : _sizeLocked);
    }
}

} // namespace Game::Menus
