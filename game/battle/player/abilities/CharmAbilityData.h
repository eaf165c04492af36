#pragma once

#include <string>

#include "game/battle/player/abilities/IAbilityData.h"

namespace Game::Weapons {
class PlayerCameraController;
}

namespace Game::Player {

// The charm ability's record in the ability data: the name of the wave's
// template (a CharmWave on its root), and the player's camera controller,
// injected each time the record is handed out.
class CharmAbilityData final : public IAbilityData {
public:
    std::string charmWave;
    Weapons::PlayerCameraController* PlayerCameraController = nullptr;

    void Inject(kit::DiContainer& container) override;

    static void Describe(kit::TypeBuilder<CharmAbilityData>& type);
};

} // namespace Game::Player
