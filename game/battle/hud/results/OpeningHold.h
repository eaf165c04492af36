#pragma once

#include <functional>

#include "engine/scene/Transient.h"
#include "game/core/ui/UITransition.h"

namespace Game::Core::UI {

// A screen's own opening that lasts until the screen says it has shown
// everything (Release): a screen whose parts come in one after another is
// opened, for the frame and its watchers, only once the last has come. The
// closing is immediate.
class OpeningHold : public Lumarth::UIFramework::UITransition {
public:
    void AnimateOpen(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    void AnimateClose(engine::Transform* target, std::function<void()> onTransitionCompleteCallback) override;
    // A held opening ends now, its callback within the call.
    void Abort() override { Release(); }
    // Ends the opening; nothing when none is held.
    void Release();
    bool IsHolding() const { return static_cast<bool>(*_opened); }

private:
    engine::Transient<std::function<void()>> _opened;
};

} // namespace Game::Core::UI
