/*
 * Relays each pointer press on the blocker to the subscribed handlers, without passing on the
 * press data.
 */
#include "game/core/ui/PopupBackgroundBlocker.h"

#include <utility>

namespace Lumarth::UIFramework {

kit::Disposable PopupBackgroundBlocker::SubscribeBackgroundBlockerClick(std::function<void()> handler) {
    return _onBackgroundBlockerClick->Subscribe(std::move(handler));
}

void PopupBackgroundBlocker::OnPointerDown(engine::PointerEventData&) {
    _onBackgroundBlockerClick->Raise();
}

} // namespace Lumarth::UIFramework
