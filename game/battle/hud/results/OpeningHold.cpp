/*
 * Keeps the callback of an opening until Release hands it back; closing first ends a held opening,
 * then reports itself done.
 */
#include "game/battle/hud/results/OpeningHold.h"

#include <utility>

namespace Game::Core::UI {

void OpeningHold::AnimateOpen(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    Release();
    *_opened = std::move(onTransitionCompleteCallback);
}

void OpeningHold::AnimateClose(engine::Transform*, std::function<void()> onTransitionCompleteCallback) {
    Release();
    if (onTransitionCompleteCallback) {
        onTransitionCompleteCallback();
    }
}

void OpeningHold::Release() {
    // Emptied before the call, so a Release from inside the callback finds nothing.
    std::function<void()> opened = std::move(*_opened);
    *_opened = nullptr;
    if (opened) {
        opened();
    }
}

} // namespace Game::Core::UI
