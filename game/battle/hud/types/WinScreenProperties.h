#pragma once

#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// What the win screen shows: the won mission's result.
class WinScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    std::shared_ptr<MissionResultData> Result;
};

} // namespace Game::Core::UI
