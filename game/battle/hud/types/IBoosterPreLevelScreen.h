#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/player/types/BoosterOptionData.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// What the booster choice screen is opened with: the options in display
// order, every booster that could have been drawn, the chunk, and the two
// callbacks the boosters manager answers.
class BoostersPreLevelScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    std::vector<std::shared_ptr<Player::BoosterOptionData>> Boosters;
    std::vector<const Pellan::PellanKeltaIntegration::Load::BoosterConfig*> PossibleBoosters;
    std::shared_ptr<MissionChunkData> MissionChunk;
    std::function<void(const std::shared_ptr<Player::BoosterOptionData>&)> OnBoosterActivated;
    std::function<void()> OnContinue;
};

// The booster choice before a level.
class IBoosterPreLevelScreen : public virtual Lumarth::UIFramework::IScreen {};

} // namespace Game::Core::UI
