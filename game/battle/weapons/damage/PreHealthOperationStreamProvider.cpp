#include "game/battle/weapons/damage/PreHealthOperationStreamProvider.h"

#include <algorithm>
#include <utility>

namespace Game::Weapons {

struct PreHealthOperationStreamProvider::State {
    std::vector<std::shared_ptr<SubscriberData>> healthChangeStreamListeners;
    bool isBroadcasting = false;
    const IHealthOperationInfo* aliveInfo = nullptr;
    size_t currentIterationIndex = 0;
    // What waits for the pass to end.
    bool sortPending = false;
    std::vector<std::shared_ptr<SubscriberData>> removalsPending;
};

PreHealthOperationStreamProvider::PreHealthOperationStreamProvider() : _state(std::make_shared<State>()) {
    _state->healthChangeStreamListeners.reserve(8);
}

PreHealthOperationStreamProvider::~PreHealthOperationStreamProvider() {
    Dispose();
}

kit::Disposable PreHealthOperationStreamProvider::Subscribe(std::function<void(const IHealthOperationInfo&)> action,
                                                            int priority) {
    auto entry = std::make_shared<SubscriberData>(SubscriberData{priority, std::move(action)});
    AddToList(entry);
    std::weak_ptr<State> weakState = _state;
    std::weak_ptr<SubscriberData> weakEntry = entry;
    return kit::Disposable([weakState, weakEntry] {
        auto state = weakState.lock();
        auto alive = weakEntry.lock();
        if (state && alive) {
            OnSubscriptionDisposed(*state, alive);
        }
    });
}

void PreHealthOperationStreamProvider::AddToList(const std::shared_ptr<SubscriberData>& entry) {
    State& state = *_state;
    state.healthChangeStreamListeners.push_back(entry);
    if (state.isBroadcasting) {
        state.sortPending = true;
        return;
    }
    // Stable, so hooks of one priority run in the order they were added.
    std::stable_sort(state.healthChangeStreamListeners.begin(), state.healthChangeStreamListeners.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
}

void PreHealthOperationStreamProvider::OnSubscriptionDisposed(State& state,
                                                              const std::shared_ptr<SubscriberData>& entry) {
    if (state.isBroadcasting) {
        state.removalsPending.push_back(entry);
        return;
    }
    // Gone already (the list was cleared): nothing to do.
    std::erase(state.healthChangeStreamListeners, entry);
}

void PreHealthOperationStreamProvider::ApplyDeferred(State& state) {
    if (!state.removalsPending.empty()) {
        auto removals = std::move(state.removalsPending);
        state.removalsPending.clear();
        for (const auto& entry : removals) {
            std::erase(state.healthChangeStreamListeners, entry);
        }
    }
    if (state.sortPending) {
        state.sortPending = false;
        std::stable_sort(state.healthChangeStreamListeners.begin(), state.healthChangeStreamListeners.end(),
                         [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    }
}

void PreHealthOperationStreamProvider::BroadcastToAll(const IHealthOperationInfo& info) {
    // Held for the pass: a hook may dispose the provider.
    std::shared_ptr<State> state = _state;
    state->aliveInfo = &info;
    state->isBroadcasting = true;
    state->currentIterationIndex = 0;
    // Ends the pass even when a hook throws: the failure goes on to whoever
    // fired the request, but the provider must not stay "broadcasting" and
    // keep every later add and removal waiting for good.
    struct EndOfPass {
        State& state;
        ~EndOfPass() {
            state.isBroadcasting = false;
            state.aliveInfo = nullptr;
            ApplyDeferred(state);
        }
    } endOfPass{*state};
    // The length is read on every step, so hooks appended during the pass are
    // reached; entries are never removed before the pass ends, so the raw
    // pointer stays valid while its hook runs.
    while (state->currentIterationIndex < state->healthChangeStreamListeners.size()) {
        SubscriberData* entry = state->healthChangeStreamListeners[state->currentIterationIndex].get();
        ++state->currentIterationIndex;
        if (entry->Action) {
            entry->Action(*state->aliveInfo);
        }
    }
}

bool PreHealthOperationStreamProvider::TryGrabCurrentEvent(const IHealthOperationInfo*& healthOperationInfo) const {
    healthOperationInfo = _state->isBroadcasting ? _state->aliveInfo : nullptr;
    return _state->isBroadcasting;
}

void PreHealthOperationStreamProvider::Dispose() {
    if (_state->isBroadcasting) {
        // Cleared once the pass is through, which still holds the list.
        for (const auto& entry : _state->healthChangeStreamListeners) {
            _state->removalsPending.push_back(entry);
        }
        return;
    }
    _state->healthChangeStreamListeners.clear();
}

size_t PreHealthOperationStreamProvider::Count() const {
    return _state->healthChangeStreamListeners.size();
}

} // namespace Game::Weapons
