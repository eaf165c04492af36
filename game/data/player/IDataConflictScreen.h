#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Online {

// The popup on which the player picks which copy of the progress to keep;
// opened with DataConflictScreenProperties.
class IDataConflictScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    ~IDataConflictScreen() override = default;
};

} // namespace Game::Online
