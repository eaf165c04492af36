#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game::Core::UI {

class HardLevelScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit HardLevelScreenProperties(int32_t torpedoes) : Torpedoes(torpedoes) {}
    const int32_t Torpedoes;
};

// The extra torpedoes offered before a mission with a hard chunk.
class IHardLevelScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // True when the player took the torpedoes.
    virtual kit::Task<bool> HandleHardLevelTorpedoes(kit::CancellationToken cancellationToken) = 0;
};

} // namespace Game::Core::UI
