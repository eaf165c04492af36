#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/meta/progression/types/RankSignals.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {
class UIManager;
}

namespace Game::Meta {

class BonusProgressHandler;
class GunProgressHandler;
class TorpedoProgressHandler;

// What follows a gain the rank view has shown, as one action of the global
// queue (priority 110, after the rank view's own animation at 100): the gun
// and bonus progress start on their own, the torpedo progress is awaited
// (it unlocks what has become reachable), and on a rank-up the rank-up loot
// box opens with the torpedoes just unlocked as its guaranteed rewards. The
// action waits for that box's screen to close only when it opened the
// screen itself: a screen already open, or one that refuses, is logged and
// the action ends, so the queue never waits for a close that cannot come.
//
// When a league starts, the premium torpedoes whose league requirement is
// met now are unlocked, in the order of their requirements.
class ProgressionManager final : public Core::IInitializableAfterData, public kit::IDisposable {
public:
    static constexpr int32_t RankUpActionPriority = 110;

    ProgressionManager();
    ~ProgressionManager() override;
    ProgressionManager(const ProgressionManager&) = delete;
    ProgressionManager& operator=(const ProgressionManager&) = delete;

    void Inject(kit::DiContainer& container);
    // For a manager built by hand.
    void Use(kit::SignalBus* bus, Core::UIManager* uiManager, TorpedoProgressHandler* torpedoes,
             GunProgressHandler* guns, BonusProgressHandler* bonus, std::optional<UnlockSources> sources = {});

    // Starts listening for rank updates and league starts.
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    kit::Task<> HandleRankUpdateAsync(RankUpdateData data);
    void UnlockLeagueTorpedoes();

    // The gun and bonus updates still playing on their own.
    size_t DetachedUpdates() const;

private:
    void OnRankUpdated(const RankUpdatedSignal& signal);
    kit::Task<> OpenRankUpLootBox(std::vector<Pellan::PellanKeltaIntegration::Load::AmmoConfigData> torpedoes);
    UnlockSources Sources() const { return _sources ? *_sources : UnlockSources::Current(); }

    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    TorpedoProgressHandler* _torpedoes = nullptr;
    GunProgressHandler* _guns = nullptr;
    BonusProgressHandler* _bonus = nullptr;
    std::optional<UnlockSources> _sources;
    kit::CompositeDisposable _subscriptions;
    // The detached updates die with the manager, never resuming into it.
    std::unique_ptr<kit::TaskGroup> _detached;
};

} // namespace Game::Meta
