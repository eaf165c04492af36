#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "kit/di/IDisposable.h"

namespace Game::Weapons {

// The pre-operation hooks, kept sorted by priority so that a pass is one
// walk down the list.
//
// The list is never reordered or shortened while a pass runs: a hook added
// from inside a hook is appended (and so still runs in that pass, after
// every hook already there, whatever its priority); a hook removed from
// inside a hook stays until the pass ends (so it still runs if its turn has
// not come). Both take effect as soon as the pass is over, before the
// operation applies: the sort and the removals wait for the pass, not for a
// frame.
class PreHealthOperationStreamProvider final : public IPreHealthOperationStreamProvider, public kit::IDisposable {
public:
    // One hook. Disposing it (through its handle) removes it.
    struct SubscriberData {
        int Priority = 0;
        std::function<void(const IHealthOperationInfo&)> Action;
    };

    PreHealthOperationStreamProvider();
    ~PreHealthOperationStreamProvider() override;

    [[nodiscard]] kit::Disposable Subscribe(std::function<void(const IHealthOperationInfo&)> action,
                                            int priority) override;
    bool TryGrabCurrentEvent(const IHealthOperationInfo*& healthOperationInfo) const override;

    // Runs every hook on the operation, in priority order. Not re-entrant:
    // hooks change the amount and may fire other signals, but fire no
    // health requests.
    void BroadcastToAll(const IHealthOperationInfo& info);

    // Clears the list; handles disposed later do nothing.
    void Dispose() override;

    size_t Count() const;

private:
    struct State;
    void AddToList(const std::shared_ptr<SubscriberData>& entry);
    static void OnSubscriptionDisposed(State& state, const std::shared_ptr<SubscriberData>& entry);
    static void ApplyDeferred(State& state);

    std::shared_ptr<State> _state;
};

} // namespace Game::Weapons
