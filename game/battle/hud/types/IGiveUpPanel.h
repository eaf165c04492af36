#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The offer to give up the level once the primary ammunition is out; giving up
// fires CoreSignals::GameLoseRequestSignal with TorpedoFinished.
class IGiveUpPanel : public virtual Lumarth::UIFramework::IScreen {
protected:
    IGiveUpPanel() = default;
};

} // namespace Game::Core::UI
