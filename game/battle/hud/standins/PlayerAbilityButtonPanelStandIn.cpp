/*
 * Keeps a list of abilities without duplicates, filled on opening and emptied on closing.
 */
#include "game/battle/hud/standins/PlayerAbilityButtonPanelStandIn.h"

#include <algorithm>
#include <memory>

#include "game/battle/hud/types/PlayerAbilityPanelProperties.h"

namespace Game::Core::UI {

void PlayerAbilityButtonPanelStandIn::OnOpening() {
    StandInScreen<IPlayerAbilityButtonPanel>::OnOpening();
    // Cleared before the properties are read, so the list starts from this opening's abilities
    // alone, or empty if there are none.
    _buttons->clear();
    const auto properties = std::dynamic_pointer_cast<PlayerAbilityPanelProperties>(Properties);
    if (properties && properties->AvailableAbilities) {
        for (const AbilityType type : *properties->AvailableAbilities) {
            AddAbility(type);
        }
    }
}

void PlayerAbilityButtonPanelStandIn::OnClosed() { _buttons->clear(); }

void PlayerAbilityButtonPanelStandIn::AddAbility(AbilityType type) {
    // Adding A, B, A leaves A, B: the second A is found and the first keeps its place.
    if (std::find(_buttons->begin(), _buttons->end(), type) == _buttons->end()) {
        _buttons->push_back(type);
    }
}

void PlayerAbilityButtonPanelStandIn::RemoveAbility(AbilityType type) {
    std::erase(*_buttons, type);
}

} // namespace Game::Core::UI
