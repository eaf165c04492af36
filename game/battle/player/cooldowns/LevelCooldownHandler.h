#pragma once

#include <memory>
#include <unordered_map>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "engine/scene/Event.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/pools/bases/PoolBase.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class CooldownHandler;
}

namespace Game::Player {

// The mission's timers, one per key: the abilities key theirs by name
// (OwnerRef::Named("Ram")), the weapons by their blueprint object. A timer
// lives from its first use until the mission ends, across the mission's
// levels; then it goes back, reset, to the pool the next mission draws from.
//
// Timers are shared: whoever holds one keeps it readable after it was
// released, but a released timer is reset, loses every listener of its
// events and may serve another key: a timer is handed out clean, so a finish
// is announced only to the listeners of its current user.
class LevelCooldownHandler final : public kit::IDisposable {
public:
    using Key = Weapons::OwnerRef;
    using Timer = std::shared_ptr<Core::CooldownHandler>;

    explicit LevelCooldownHandler(kit::DiContainer& container);
    explicit LevelCooldownHandler(kit::SignalBus& signalBus);
    ~LevelCooldownHandler() override;
    LevelCooldownHandler(const LevelCooldownHandler&) = delete;
    LevelCooldownHandler& operator=(const LevelCooldownHandler&) = delete;

    // The key's timer, entered from the pool when it has none.
    Timer GetOrCreateCooldownHandler(const Key& key);
    bool TryGetCooldownHandler(const Key& key, Timer& handler) const;
    // Starts the key's timer (created when missing); a duration of 0 or less
    // only stops a running one.
    void RunTimer(const Key& key, float duration);
    // Stops the key's timer when it has one (its abort event fires when it
    // was running).
    void StopTimer(const Key& key);
    // Stops the key's timer, forgets the key and returns the timer, reset,
    // to the pool.
    void ReleaseHandler(const Key& key);

    // A key's timer was released (by ReleaseHandler or at the mission's
    // end), just before it goes back to the pool: whoever keeps something
    // about the timer forgets it here.
    engine::Event<LevelCooldownHandler, const Key&, const Timer&> OnHandlerReleased;

    void Dispose() override;

    size_t Count() const { return _cooldownHandlers.size(); }

private:
    void OnMissionEnded(const MissionEndedSignal& signal);
    void Release(const Key& key, const Timer& timer);

    kit::SignalBus* _signalBus = nullptr;
    std::unordered_map<Key, Timer, Weapons::OwnerRefHash> _cooldownHandlers;
    kit::CompositeDisposable _compositeDisposable;
    PoolingSystem::source::Bases::PoolBase<Timer> _cooldownHandlerPool;
};

} // namespace Game::Player
