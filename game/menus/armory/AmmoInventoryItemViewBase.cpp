#include "game/menus/armory/AmmoInventoryItemViewBase.h"

#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"

namespace Game::Menus {

void AmmoInventoryItemViewBase::Initialize(const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammo,
                                           AmmoInventoryViewState state,
                                           const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlock) {
    _ammoId = ammo.AmmoType;
    _state = state;
    if (_nameText) {
        _nameText->SetText(ammo.AmmoType);
    }
    if (_stateText) {
        _stateText->SetText(state == AmmoInventoryViewState::UnlockRequired
                                ? Core::UnlockTexts::GetSharedUnlockLocalized(unlock)
                                : std::string());
    }
    if (_rewardReceiver) {
        _rewardReceiver->SetIdentifier(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Ammo, ammo.AmmoType));
    }
}

} // namespace Game::Menus
