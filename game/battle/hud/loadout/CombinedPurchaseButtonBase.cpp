/*
 * Turns clicks into a wait that other code can await. A click only raises a counter, and
 * ConfigureAsync polls it between calls to the two virtual hooks. Subclasses change those hooks,
 * not the loop.
 */
#include "game/battle/hud/loadout/CombinedPurchaseButtonBase.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

void CombinedPurchaseButtonBase::Start() {
    if (button) {
        *_click = button->onClick.Subscribe([this] { Click(); });
    }
}

void CombinedPurchaseButtonBase::SetText(const std::string& message) {
    if (messageText) {
        messageText->SetText(message);
    }
}

kit::Task<void> CombinedPurchaseButtonBase::ConfigureAsync(std::string message, kit::CancellationToken cancellationToken) {
    SetText(message);
    while (!cancellationToken.IsCancellationRequested()) {
        // Taken afresh each round, so only a later click counts: with _clicks at 3 the wait ends
        // at 4, and clicks made while OnClicked ran are ignored.
        const int64_t seen = _clicks;
        // Cancellation ends the wait without an error: the predicate sees it.
        auto clickedOrCancelled = [this, seen, cancellationToken] {
            return _clicks > seen || cancellationToken.IsCancellationRequested();
        };
        co_await kit::WaitUntil(clickedOrCancelled);
        if (cancellationToken.IsCancellationRequested()) {
            co_return;
        }
        kit::Task<bool> clicked = OnClicked();
        const bool accepted = co_await clicked;
        if (accepted) {
            break;
        }
    }
    // The token may have been cancelled while OnClicked ran, so even an accepted click does not
    // reach OnProcessCompleted then.
    if (cancellationToken.IsCancellationRequested()) {
        co_return;
    }
    kit::Task<void> completed = OnProcessCompleted();
    co_await completed;
}

kit::Task<bool> CombinedPurchaseButtonBase::OnClicked() {
    co_await kit::NextFrame();
    co_return true;
}

kit::Task<void> CombinedPurchaseButtonBase::OnProcessCompleted() { co_return; }

kit::Task<void> FreeLoadOutButton::OnProcessCompleted() { co_await kit::Delay(0.1); }

} // namespace Game::Core::UI
