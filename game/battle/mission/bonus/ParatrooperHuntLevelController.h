#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/battle/mission/bonus/BonusLevelControllerBase.h"
#include "kit/core/Disposable.h"

namespace Game::Data {
class PlayerAmmoInventoryData;
struct InventoryChangedData;
} // namespace Game::Data
namespace Game::Player {
class ExtraAmmunitionAttribute;
class PlayerAmmunitionManager;
} // namespace Game::Player
namespace Game::Weapons {
class AmmoHandler;
class PlayerGunSystemsWillInitializeSignal;
} // namespace Game::Weapons
namespace Pellan::PellanKeltaIntegration::Load {
class VehicleConfigurationDeserialized;
}

namespace Game {

// The paratrooper hunt: the vehicle carries a machine gun and 600 rounds
// lent for the level, the enemies know where it is from the start, and the
// level is won when the 600 rounds are spent, when the paratrooper plane is
// shot down or, by design, when the vehicle is sunk. The ordinary end rules
// are off for it.
class ParatrooperHuntLevelController final
    : public BonusLevelControllerBase<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase> {
public:
    static constexpr uint32_t ExtraAmmoCount = 600;
    // The machine-gun rounds when the arsenal has no 7.62 mm blueprint.
    static constexpr const char* FallbackAmmoId = "7.62x51mmShell";
    static constexpr const char* AddSubPlacement = "bonus_level_paratroopers_start";
    static constexpr const char* RemoveSubPlacement = "bonus_level_paratroopers_end";

    ParatrooperHuntLevelController();
    ~ParatrooperHuntLevelController() override;

    Pellan::PellanKeltaIntegration::Load::BonusLevelType BonusLevelType() const override {
        return Pellan::PellanKeltaIntegration::Load::BonusLevelType::ParatrooperHunt;
    }

    const std::string& TargetAmmoId() const { return _targetAmmoId; }
    // Of the 600, those not spent yet in this level.
    int64_t RemainingAmmoCount() const { return _remainingAmmoCount; }

protected:
    void OnInitFinished() override;
    void OnLevelStarted() override;
    void OnLevelLoadRequested() override;
    void OnLevelEnded() override;
    void OnDisposed() override;

private:
    void OnGunSystemsWillInitialize(const Weapons::PlayerGunSystemsWillInitializeSignal& signal) const;
    // The grant and the count of spent rounds, once the level's own rounds
    // are in the inventory.
    void StartGrant();
    void OnInventoryChanged(const Data::InventoryChangedData& change);
    void ReleaseLevelHandles();
    void DropGrant();

    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Player::PlayerAmmunitionManager* _ammunitionManager = nullptr;
    Data::PlayerAmmoInventoryData* _playerAmmoInventoryData = nullptr;
    const Pellan::PellanKeltaIntegration::Load::VehicleConfigurationDeserialized* _vehicleConfiguration = nullptr;
    kit::CompositeDisposable _levelEndHandles;
    kit::Disposable _gunSystemsInitHandle;
    kit::Disposable _levelAmmunitionHandle;
    std::unique_ptr<Player::ExtraAmmunitionAttribute> _extraAmmunitionAttribute;
    std::string _targetAmmoId = FallbackAmmoId;
    int64_t _remainingAmmoCount = 0;
    // The ammunition manager has refilled the inventory for this level.
    bool _levelAmmunitionIn = false;
};

} // namespace Game
