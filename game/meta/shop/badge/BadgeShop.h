#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"

namespace backends {
class LiveOpsStore;
} // namespace backends
namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
namespace kit {
class TaskGroup;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Online {
class ITimeProvider;
}

namespace Game::Meta::Shop {

// The mark on the menu's shop button: something can be taken in the shop
// right now. The own shop's reasons are switched in the template; the
// live-ops shop's is a free slot available now, and while none is, a timer
// in game time wakes the badge when the soonest one becomes available.
class BadgeShop : public engine::MonoBehaviour {
public:
    // No free item anywhere: a wait that does not end while the game runs.
    static constexpr int32_t NoFreeItem = std::numeric_limits<int32_t>::max();

    engine::Ref<engine::GameObject> _view;
    bool _showAnyPurchase = true;
    bool _showLootboxFree = true;
    bool _showLootboxRV = true;

    // The badge in the corner of a shop button.
    static BadgeShop* Build(engine::RectTransform& shopButton);

    void UpdateState();
    bool ShouldShowBadge() const;
    bool ShouldShowBadgeLiveOps();
    int32_t GetMinTimeTillFreeItem() const;
    // The soonest free item of a store, in whole seconds (0: one is free now).
    static int32_t MinTimeTillFreeItem(const backends::LiveOpsStore* store);
    void TryToStopTimer();
    bool TimerRunning() const { return _state->timerRunning; }

protected:
    void Awake() override;
    void OnEnable() override { UpdateState(); }
    void OnDisable() override { TryToStopTimer(); }
    void OnDestroy() override;

private:
    kit::Task<> Timer(int32_t seconds);

    struct State {
        Data::DataManager* dataManager = nullptr;
        kit::SignalBus* bus = nullptr;
        const Online::ITimeProvider* timeProvider = nullptr;
        bool timerRunning = false;
        std::unique_ptr<kit::TaskGroup> timer;
        kit::CompositeDisposable disposables;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
