#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/hud/types/HudFwd.h"

namespace Game::Core::UI {

// Builds the properties the result screens open with. The mission run sits
// below the units and the player's progression the screens show, so it asks
// through this; the factory knows the level's units itself.
class IResultPropertiesFactory {
public:
    virtual ~IResultPropertiesFactory() = default;
    virtual std::shared_ptr<WinScreenProperties> GetWinProperties(std::shared_ptr<MissionResultData> result) = 0;
    virtual std::shared_ptr<LoseScreenProperties> GetLoseProperties(const LevelInGameData& inGameData,
                                                                    LoseType loseType) = 0;

protected:
    IResultPropertiesFactory() = default;
    IResultPropertiesFactory(const IResultPropertiesFactory&) = default;
    IResultPropertiesFactory& operator=(const IResultPropertiesFactory&) = default;
};

} // namespace Game::Core::UI
