#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/Disposable.h"

namespace engine {

// A device notification (focus, pause, quit) with RAII subscriptions. The owner
// raises it; listeners hold the returned handle. Raising walks a snapshot: a
// listener added during a raise first hears the next one, and a listener
// removed during a raise is not called later in it. A handle that outlives the
// event is harmless.
template <typename... Args>
class DeviceEvent {
public:
    using Handler = std::function<void(Args...)>;

    DeviceEvent() : _state(std::make_shared<State>()) {}
    DeviceEvent(const DeviceEvent&) = delete;
    DeviceEvent& operator=(const DeviceEvent&) = delete;

    [[nodiscard]] kit::Disposable Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return kit::Disposable([weakState, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) {
                return;
            }
            e->alive = false;
            if (auto s = weakState.lock()) {
                std::erase_if(s->entries, [&](const auto& x) { return x == e; });
            }
        });
    }

    void Raise(Args... args) {
        auto snapshot = _state->entries;
        for (auto& entry : snapshot) {
            if (entry->alive) {
                entry->handler(args...);
            }
        }
    }

    size_t ListenerCount() const { return _state->entries.size(); }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> _state;
};

} // namespace engine
