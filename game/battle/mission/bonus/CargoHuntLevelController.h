#pragma once

#include "game/battle/mission/bonus/BonusLevelControllerBase.h"
#include "kit/core/Disposable.h"

namespace Game::Data {
struct InventoryChangedData;
}
namespace Game::Player {
class PlayerAmmunitionManager;
}

namespace Game {

// The cargo hunt: a budget of primary rounds, cargo sunk for points, and the
// level won once the last primary round is fired, whatever cargo is left.
// The ordinary end rules are off for it.
class CargoHuntLevelController final
    : public BonusLevelControllerBase<Pellan::PellanKeltaIntegration::Load::BonusLevelConfigurationBase> {
public:
    CargoHuntLevelController();
    ~CargoHuntLevelController() override;

    Pellan::PellanKeltaIntegration::Load::BonusLevelType BonusLevelType() const override {
        return Pellan::PellanKeltaIntegration::Load::BonusLevelType::CargoShipHunt;
    }

protected:
    void OnInitFinished() override;
    void OnLevelStarted() override;
    void OnLevelLoadRequested() override {}
    void OnLevelEnded() override;
    void OnDisposed() override;

private:
    void OnInventoryChanged(const Data::InventoryChangedData& change);
    void OnCargoDestroyed();
    void ReleaseLevelHandles();

    // Looked up once every service of the mission exists: the player's
    // systems are bound after the bonus levels.
    Player::PlayerAmmunitionManager* _playerAmmunitionManager = nullptr;
    kit::Disposable _levelEndHandle;
    kit::Disposable _cargoScoreHandle;
};

} // namespace Game
