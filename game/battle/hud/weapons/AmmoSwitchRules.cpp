/*
 * Works out what one click on a shared switch button moves: the ammunition alone, or the gun as
 * well. OnGunSwitched records the gun's type count and last enabled type, and OnClick judges by
 * that record, so it must be renewed at each gun switch.
 */
#include "game/battle/hud/weapons/AmmoSwitchRules.h"

namespace Game::Core::UI {

bool AmmoSwitchRules::IsSwitchButtonShown(bool isTutorialMission, int enabledAmmoTypesOfCurrentGun,
                                          int activeGunCount) {
    return !isTutorialMission && (enabledAmmoTypesOfCurrentGun >= 2 || activeGunCount > 1);
}

void AmmoSwitchRules::OnGunSwitched(const std::vector<std::string>& availableAmmoTypes,
                                    const std::function<bool(const std::string&)>& isEnabled) {
    _ammoCount = static_cast<int>(availableAmmoTypes.size());
    _lastAmmo.clear();
    // Searches from the back, so the first hit is the last enabled type: of A, B, C with C
    // disabled, B is kept.
    for (auto it = availableAmmoTypes.rbegin(); it != availableAmmoTypes.rend(); ++it) {
        if (isEnabled(*it)) {
            _lastAmmo = *it;
            break;
        }
    }
}

void AmmoSwitchRules::OnClick(const std::string& currentAmmo, const std::function<void()>& switchAmmunition,
                              const std::function<void()>& switchGun) const {
    // Before the first gun switch the count is 0: a click moves both.
    const bool isLast = _ammoCount < 2 || _lastAmmo == currentAmmo;
    switchAmmunition();
    if (isLast) {
        switchGun();
    }
}

} // namespace Game::Core::UI
