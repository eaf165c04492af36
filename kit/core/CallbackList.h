#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/Disposable.h"

namespace kit {

// A multicast callback variable: listeners are added with Subscribe (the
// handle removes them) and anyone holding the list may Invoke it. Invoking an
// empty list does nothing. Listeners run in subscription order on a snapshot:
// one added during an invoke first hears the next one, one removed during an
// invoke is not called later in it.
template <class... Args> class CallbackList {
public:
    CallbackList() : _state(std::make_shared<State>()) {}
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    [[nodiscard]] Disposable Subscribe(std::function<void(Args...)> listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        _state->entries.push_back(entry);
        std::weak_ptr<State> weakState = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Disposable([weakState, weakEntry] {
            auto state = weakState.lock();
            auto e = weakEntry.lock();
            if (!state || !e) {
                return;
            }
            e->alive = false;
            std::erase(state->entries, e);
        });
    }

    void Invoke(Args... args) const {
        if (_state->entries.empty()) {
            return;
        }
        auto snapshot = _state->entries;
        for (auto& entry : snapshot) {
            if (entry->alive && entry->listener) {
                entry->listener(args...);
            }
        }
    }

    // Removes every listener (their handles then do nothing); one running in
    // an invoke finishes, the rest of that invoke calls nobody.
    void Clear() {
        for (auto& entry : _state->entries) {
            entry->alive = false;
        }
        _state->entries.clear();
    }

    bool Empty() const { return _state->entries.empty(); }
    size_t Count() const { return _state->entries.size(); }

private:
    struct Entry {
        std::function<void(Args...)> listener;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> _state;
};

} // namespace kit
