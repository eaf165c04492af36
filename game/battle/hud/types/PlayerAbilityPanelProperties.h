#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/battle/player/types/AbilityType.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// Opens the ability buttons over the level's abilities: the ability
// handler's own list, live, so the panel reads what it holds at the moment.
class PlayerAbilityPanelProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit PlayerAbilityPanelProperties(std::shared_ptr<const std::vector<AbilityType>> availableAbilities)
        : AvailableAbilities(std::move(availableAbilities)) {}

    std::shared_ptr<const std::vector<AbilityType>> AvailableAbilities;
};

} // namespace Game::Core::UI
