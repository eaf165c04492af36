/*
 * Turns a gain of experience into unlocked guns: the state is worked out from the rank records and
 * the unlock sources, its guns are recorded and announced, and the view is awaited last. The bus,
 * the gun data and the view may each be absent, and only their own step is then left out.
 */
#include "game/meta/progression/GunProgressHandler.h"

#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/GunProgressView.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

void GunProgressHandler::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _rankMap = container.TryResolve<Menus::XpToRankIconMap>();
}

kit::Task<> GunProgressHandler::OnRankUpdated(int64_t xp) {
    if (!_rankMap) {
        kit::Log::Error("GunProgressHandler: there are no rank records; no gun progress");
        co_return;
    }
    const UnlockSources sources = Sources();
    // Worked out before anything is unlocked, so the view gets the state in which these guns were
    // still locked.
    const GunProgressState state = GunProgressUtil::CalculateState(*_rankMap, xp, sources);
    if (state.IsGunUnlocked) {
        auto* guns = sources.data ? sources.data->Find<Data::GunProgressData>() : nullptr;
        for (const auto& gun : state.UnlockedGuns) {
            if (guns) {
                guns->SetUnlocked(gun.WeaponType);
            }
            if (_bus) {
                _bus->Fire(GunUnlockedSignal{gun.WeaponType});
            }
        }
    }
    if (GunProgressView* view = _progressView) {
        kit::Task<> shown = view->OnRankUpdated(state);
        co_await shown;
    }
}

} // namespace Game::Meta
