#include "game/battle/hud/standins/ResultPropertiesFactory.h"

#include <utility>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/core/util/StandInLog.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::UI {

void ResultPropertiesFactory::Inject(kit::DiContainer& container) {
    // The container is optional: when none is resolved the pointer is null, which
    // GetLoseProperties checks for.
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
}

void ResultPropertiesFactory::SayStandIn() {
    StandInLog::Once("ResultPropertiesFactory",
                     "ResultPropertiesFactory is a stand-in: the result screens' rewards are not worked out yet");
}

std::shared_ptr<WinScreenProperties>
ResultPropertiesFactory::GetWinProperties(std::shared_ptr<MissionResultData> result) {
    SayStandIn();
    auto properties = std::make_shared<WinScreenProperties>();
    // The parameter is this method's own shared pointer, so it can be moved on without another
    // reference being counted.
    properties->Result = std::move(result);
    return properties;
}

std::shared_ptr<LoseScreenProperties> ResultPropertiesFactory::GetLoseProperties(const LevelInGameData& inGameData,
                                                                                 LoseType loseType) {
    SayStandIn();
    auto properties = std::make_shared<LoseScreenProperties>();
    // The in-game data belongs to its mission; a mission held by its owner
    // hands itself out, one built on the stack (tests) hands out nothing.
    properties->MissionConfig = inGameData.MissionChunkData().MissionConfig().weak_from_this().lock();
    // With no units container both counts keep the values LoseScreenProperties was made with.
    if (_unitsContainer) {
        properties->ShipsLeft = _unitsContainer->TotalEnemyShips();
        properties->PlanesLeft = _unitsContainer->TotalEnemyPlanes();
    }
    properties->LoseType = loseType;
    return properties;
}

} // namespace Game::Core::UI
