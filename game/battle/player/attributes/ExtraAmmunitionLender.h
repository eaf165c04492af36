#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/ExtraAmmunitionData.h"
#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class MissionChunkData;
struct LevelLoadRequestSignal;
} // namespace Game
namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
} // namespace Game::Data
namespace Game::Units {
class IUnitsContainer;
}
namespace Game::Weapons {
class AmmoHandler;
class PlayerFiredSignal;
} // namespace Game::Weapons

namespace Game::Player {

class ExtraAmmunitionLendingState;

// The mission's lending of extra ammunition to the player's inventory. The
// vehicle's extra-ammunition attributes lend through it at each level start,
// once the level's own ammunition is in; what was lent and not fired goes
// back at the first of the level's unload, the mission's win, the
// attributes' disabling or the application quitting, so rounds the vehicle
// only borrows never stay in the player's save. Every change of the open
// loan is written into the inventory's saved loan too: a game that goes
// before the level's end takes the rounds back at its next start.
//
// The vehicle's primary ammunition is never lent here (the level's torpedo
// count holds it), nor ammunition the arsenal does not know. What is lent is
// kept per engine (ExtraAmmunitionLendingState), shared by every lender.
class ExtraAmmunitionLender final : public IExtraAmmunitionLender, public kit::IDisposable {
public:
    ExtraAmmunitionLender();
    ~ExtraAmmunitionLender() override;
    ExtraAmmunitionLender(const ExtraAmmunitionLender&) = delete;
    ExtraAmmunitionLender& operator=(const ExtraAmmunitionLender&) = delete;

    // Without a level loaded, the data or the inventory nothing is lent.
    void Inject(kit::DiContainer& container);
    void Lend(const std::vector<ExtraAmmunitionData>& grants) override;
    void TakeBack() override;
    void Dispose() override;

    // Rounds of the ammunition lent this level and not fired yet.
    uint32_t Outstanding(const std::string& ammoId) const;

private:
    void LendOne(ExtraAmmunitionLendingState& state, const ExtraAmmunitionData& grant);
    uint32_t AmountOf(const ExtraAmmunitionData& grant) const;
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    // The open loan into the inventory's saved one.
    static void SaveLoan(ExtraAmmunitionLendingState& state);

    kit::SignalBus* _signalBus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;

    // The level being played, from its load request to its unload.
    std::shared_ptr<MissionChunkData> _chunk;
    kit::CompositeDisposable _levelFlow;
};

} // namespace Game::Player
