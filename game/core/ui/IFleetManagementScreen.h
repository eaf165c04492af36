#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Fleet {

// The fleet management screen; its opening moves the game flow to the fleet
// scene.
class IFleetManagementScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IFleetManagementScreen() = default;
};

} // namespace Game::Fleet
