#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Meta {

// The trophy road's screen, where its boxes are claimed.
class ITrophyRoadScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // Raised with the level of every box claimed while the screen is open.
    virtual Core::ObservableEvent<int32_t>& OnRewardClaimed() = 0;

protected:
    ITrophyRoadScreen() = default;
};

} // namespace Game::Meta
