#pragma once

#include <vector>

#include "engine/scene/Transient.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IPlayerAbilityButtonPanel.h"

namespace Game::Core::UI {

// Stands in for the ability buttons: keeps which abilities would have a
// button, in the order they got one (the opening's list, then what was
// added), so the handler's calls can be seen. Nothing on screen presses them.
class PlayerAbilityButtonPanelStandIn final : public StandInScreen<IPlayerAbilityButtonPanel> {
public:
    void AddAbility(AbilityType type) override;
    void RemoveAbility(AbilityType type) override;

    const std::vector<AbilityType>& Buttons() const { return *_buttons; }

protected:
    void OnOpening() override;
    void OnClosed() override;

private:
    engine::Transient<std::vector<AbilityType>> _buttons;
};

} // namespace Game::Core::UI
