#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/player/types/ExtraAmmunitionData.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Data {
class PlayerAmmoInventoryData;
}

namespace Game::Player {

// What the lending of extra ammunition keeps for the whole run, shared by
// every lender and every extra-ammunition attribute of the engine: the
// inventory lent to, the level lent for, the lent rounds not fired yet, the
// first grant lent of each ammunition (whose take-back sub-placement
// counts, never forgotten during the run) and the level's event listeners,
// which live from the first loan of a level until its take-back.
class ExtraAmmunitionLendingState final : public kit::LoopService {
public:
    explicit ExtraAmmunitionLendingState(kit::MainLoop& loop);

    // The running engine's; none without a running main loop.
    static ExtraAmmunitionLendingState* Current();

    // Taken at every loan; let go at the take-back.
    Data::PlayerAmmoInventoryData* InventoryData = nullptr;
    std::optional<LevelIdentifier> LevelId;
    // In the order first lent.
    kit::Dictionary<std::string, uint32_t> ExtraAmmunitionCounts;
    kit::Dictionary<std::string, ExtraAmmunitionData> IdToAmmunitionData;
    kit::CompositeDisposable LevelEventsHandle;
    bool IsLevelEventsRegistered = false;
};

} // namespace Game::Player
