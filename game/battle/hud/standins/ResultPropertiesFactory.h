#pragma once

#include <memory>

#include "game/battle/hud/types/IResultPropertiesFactory.h"
#include "kit/di/DiFwd.h"

namespace Game::Units {
class IUnitsContainer;
}

namespace Game::Core::UI {

// Stands in for the result screens' properties until those screens are
// built: the win screen gets the mission's result, the loss screen the
// mission, the enemies left and the reason, with no possible rewards worked
// out (0). Says once that it is a stand-in, the first time it is asked.
class ResultPropertiesFactory final : public IResultPropertiesFactory {
public:
    void Inject(kit::DiContainer& container);

    std::shared_ptr<WinScreenProperties> GetWinProperties(std::shared_ptr<MissionResultData> result) override;
    std::shared_ptr<LoseScreenProperties> GetLoseProperties(const LevelInGameData& inGameData,
                                                            LoseType loseType) override;

private:
    void SayStandIn();

    Units::IUnitsContainer* _unitsContainer = nullptr;
};

} // namespace Game::Core::UI
