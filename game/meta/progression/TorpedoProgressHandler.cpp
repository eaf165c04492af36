/*
 * Works out the torpedo state for the given experience, applies its unlocks to the inventory,
 * fires their signals and then awaits the view. The state is calculated once, before the unlocks,
 * so the view and the caller both see what this update unlocked.
 */
#include "game/meta/progression/TorpedoProgressHandler.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/TorpedosProgressView.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

void TorpedoProgressHandler::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _rankMap = container.TryResolve<Menus::XpToRankIconMap>();
}

kit::Task<TorpedoProgressState> TorpedoProgressHandler::OnRankUpdated(int64_t xp) {
    if (!_rankMap) {
        kit::Log::Error("TorpedoProgressHandler: there are no rank records; no torpedo progress");
        co_return TorpedoProgressState{};
    }
    const UnlockSources sources = Sources();
    TorpedoProgressState state = TorpedoProgressUtil::CalculateState(*_rankMap, xp, sources);
    if (state.IsTorpedoUnlocked) {
        auto* inventory = sources.data ? sources.data->Find<Data::PlayerAmmoInventoryData>() : nullptr;
        for (const auto& torpedo : state.UnlockedTorpedoes) {
            if (inventory) {
                // Unlocked before its signal fires, so a listener that looks in the inventory
                // finds the torpedo there.
                inventory->SetUnlocked(torpedo.AmmoType);
            }
            if (_bus) {
                _bus->Fire(AmmoUnlockedSignal{torpedo.AmmoType});
            }
        }
    }
    // Without a registered view nothing is awaited, and the task finishes within the call.
    if (TorpedosProgressView* view = _progressView) {
        kit::Task<> shown = view->OnRankUpdated(state);
        co_await shown;
    }
    co_return state;
}

} // namespace Game::Meta
