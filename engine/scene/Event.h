#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/Disposable.h"

namespace engine {

// A synchronous event that only `Owner` can raise. Listeners run in
// subscription order on a snapshot: one added during a raise first hears the
// next one, one removed during a raise is not called later in it.
template <class Owner, class... Args>
class Event {
public:
    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handle removes the listener when disposed or dropped.
    [[nodiscard]] kit::Disposable Subscribe(std::function<void(Args...)> listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return kit::Disposable([weakState, weakEntry] {
            auto state = weakState.lock();
            auto e = weakEntry.lock();
            if (!state || !e) {
                return;
            }
            e->alive = false;
            std::erase(state->entries, e);
        });
    }

    size_t ListenerCount() const { return _state->entries.size(); }

private:
    friend Owner;
    struct Entry {
        std::function<void(Args...)> listener;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };

    void Raise(Args... args) {
        auto snapshot = _state->entries;
        for (auto& entry : snapshot) {
            if (entry->alive) {
                entry->listener(args...);
            }
        }
    }

    std::shared_ptr<State> _state;
};

} // namespace engine
