#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game::Core::UI {

// One switch button for both the ammunition and the guns: each click moves
// to the current gun's next ammunition, and from the gun's last enabled type
// on to the next gun as well (both wrap around).
class AmmoSwitchRules {
public:
    // At opening: shown outside tutorials when the current gun has two
    // enabled types or more, or more than one gun is active.
    static bool IsSwitchButtonShown(bool isTutorialMission, int enabledAmmoTypesOfCurrentGun, int activeGunCount);

    // The new gun's ammunition, in order, and which of it is enabled.
    void OnGunSwitched(const std::vector<std::string>& availableAmmoTypes,
                       const std::function<bool(const std::string&)>& isEnabled);
    // Decides before switching whether `currentAmmo` is the gun's last; then
    // switches the ammunition and, after the last, the gun too.
    void OnClick(const std::string& currentAmmo, const std::function<void()>& switchAmmunition,
                 const std::function<void()>& switchGun) const;

    int AmmoCount() const { return _ammoCount; }
    const std::string& LastAmmo() const { return _lastAmmo; }

private:
    int _ammoCount = 0;
    std::string _lastAmmo;
};

} // namespace Game::Core::UI
