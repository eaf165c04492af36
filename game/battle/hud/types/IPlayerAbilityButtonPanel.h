#pragma once

#include "game/battle/player/types/AbilityType.h"
#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The row of ability buttons, one per ability of the level, opened with
// PlayerAbilityPanelProperties; the ability handler adds and removes buttons
// while it is open.
class IPlayerAbilityButtonPanel : public virtual Lumarth::UIFramework::IScreen {
public:
    // Nothing when the type has a button already.
    virtual void AddAbility(AbilityType type) = 0;
    // Nothing when the type has no button.
    virtual void RemoveAbility(AbilityType type) = 0;

protected:
    IPlayerAbilityButtonPanel() = default;
};

} // namespace Game::Core::UI
