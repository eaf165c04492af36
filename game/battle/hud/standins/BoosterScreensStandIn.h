#pragma once

#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/battle/hud/types/IHardLevelScreen.h"

namespace Game::Core::UI {

// Stands in for the booster choice: nobody can pick on it, so it continues
// by itself on the frame after it opened, and the level goes on without a
// booster.
class BoosterPreLevelScreenStandIn final : public StandInScreen<IBoosterPreLevelScreen> {
protected:
    void OnOpening() override;
    void Update() override;

private:
    bool _continuePending = false;
};

// Stands in for the hard-level offer: the torpedoes are declined at once.
class HardLevelScreenStandIn final : public StandInScreen<IHardLevelScreen> {
public:
    kit::Task<bool> HandleHardLevelTorpedoes(kit::CancellationToken cancellationToken) override;
};

} // namespace Game::Core::UI
