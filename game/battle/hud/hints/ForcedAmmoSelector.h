#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
} // namespace Game::Data
namespace Game::Player {
class PlayerAmmunitionManager;
}
namespace Game::Weapons {
class AmmoHandler;
class IGunController;
class PlayerGunSystemsManager;
} // namespace Game::Weapons
namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
}

namespace Game {

// Makes the player pick one ammunition during a running level: unlocks it,
// tops up the stock, points the tutorial finger at the gun switch until the
// gun that fires it is current, then at the ammunition switch until it is
// chosen. Guns are told apart by their gun's identifier, ammunition by its
// blueprint's. A plain object that keeps nothing between calls; each waits
// only for the first matching switch after its wait began.
class ForcedAmmoSelector {
public:
    // The stock a forced choice makes sure of, unless told another.
    static constexpr int32_t TorpedoStock = 3;
    static constexpr int32_t OtherStock = 300;
    // The finger leaves the gun button for this long before it points at the
    // ammunition button.
    static constexpr double RetargetSeconds = 0.3;
    static constexpr const char* StockSubPlacement = "Hint";

    // Injects itself from the mission scene's container.
    explicit ForcedAmmoSelector(kit::DiContainer& container);
    void Inject(kit::DiContainer& container);
    // The ammunition section that says which ammunition is enabled; without
    // one the player's ammunition data asks the running configuration.
    void UseAmmoConfiguration(const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* ammunition) {
        _ammunition = ammunition;
    }

    bool CanSelect(const std::string& ammoId) const;
    // The first gun of the vehicle, in the gun systems' order, that can load
    // the ammunition; null when none can.
    Weapons::IGunController* GetRequiredGun(const std::string& ammoId) const;
    // Empty without a current ammunition.
    std::string GetCurrentAmmo() const;
    // None without a current gun.
    std::optional<std::string> GetCurrentGun() const;

    // Ends at once, changing nothing, for an unknown or disabled ammunition
    // or one no gun of the vehicle fires; after the unlock and the stock, for
    // one its gun does not load in this level (unlocked since its load). A cancellation while the finger
    // waits for the switch closes the finger and ends without an error; one
    // during the finger's move between the buttons ends with the
    // cancellation.
    kit::Task<> ForcedAmmoSelection(std::string ammoId, kit::CancellationToken token, bool showBg,
                                    std::optional<int32_t> amount = std::nullopt);
    // Points the finger at the gun switch until `requiredGun` is current; the
    // finger stays open for the ammunition step.
    kit::Task<> ForcedGunSelection(Weapons::IGunController* requiredGun, kit::CancellationToken token);

    Weapons::PlayerGunSystemsManager* GunSystemsManager = nullptr;

private:
    bool IsEnabled(const std::string& ammoId) const;
    Data::PlayerAmmoInventoryData* Inventory() const;
    static engine::RectTransform* RectOf(engine::Button* button);
    engine::RectTransform* FirstAmmoSwitchButton() const;
    engine::RectTransform* GunSwitchButton() const;
    bool IsInQueueOf(const Weapons::IGunController& gun, const std::string& ammoId) const;
    void CloseFinger();

    kit::SignalBus* _signalBus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Player::PlayerAmmunitionManager* _ammunitionManager = nullptr;
    const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* _ammunition = nullptr;
};

} // namespace Game
