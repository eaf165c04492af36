#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/player/types/ExtraAmmunitionData.h"
#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/Dictionary.h"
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

// The mission's lending of extra ammunition to the player's inventory. The
// vehicle's extra-ammunition attributes lend through it at each level start;
// what was lent and not fired goes back at the first of the level's unload,
// the mission's win, the attributes' disabling or the application quitting,
// so rounds the vehicle only borrows never stay in the player's save.
//
// The vehicle's primary ammunition is never lent here (the level's torpedo
// count holds it), nor ammunition the arsenal does not know.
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
    void LendOne(const ExtraAmmunitionData& grant);
    uint32_t AmountOf(const ExtraAmmunitionData& grant) const;
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);

    kit::SignalBus* _signalBus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;

    // The level being played, from its load request to its unload.
    std::shared_ptr<MissionChunkData> _chunk;
    kit::CompositeDisposable _levelFlow;
    Data::PlayerAmmoInventoryData* _inventoryData = nullptr;
    std::optional<LevelIdentifier> _levelId;
    // Lent rounds not fired yet, in the order first lent.
    kit::Dictionary<std::string, uint32_t> _extraAmmunitionCounts;
    // The first grant lent for each ammunition: its take-back's sub-placement.
    kit::Dictionary<std::string, ExtraAmmunitionData> _idToAmmunitionData;
    kit::CompositeDisposable _levelEventsHandle;
    bool _isLevelEventsRegistered = false;
};

} // namespace Game::Player
