#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/Disposable.h"

namespace engine {

// The listener list of a UI control (a button's onClick, a toggle's or a
// slider's onValueChanged). Anyone may add listeners and invoke it, as game
// code does to simulate a press.
//
// Listeners run in the order they were added, on a snapshot: one added while
// the event runs first hears the next invoke, one removed while it runs is not
// called later in it. Listeners belong to one live control: copying the
// control (instantiating a template) gives the copy an empty list, so a
// lambda bound to the original never fires for the copy.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    UIEvent() : _state(std::make_shared<State>()) {}
    UIEvent(const UIEvent&) : _state(std::make_shared<State>()) {}
    UIEvent& operator=(const UIEvent&) { return *this; }
    UIEvent(UIEvent&&) = delete;
    UIEvent& operator=(UIEvent&&) = delete;

    // The id removes this listener again (std::function cannot be compared).
    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++_state->nextId;
        _state->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    // An unknown or already removed id is ignored.
    void RemoveListener(ListenerId id) {
        auto& entries = _state->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() {
        for (auto& entry : _state->entries) {
            entry->alive = false;
        }
        _state->entries.clear();
    }
    // A listener that is removed when the handle is disposed or dropped.
    [[nodiscard]] kit::Disposable Subscribe(Listener listener) {
        const ListenerId id = AddListener(std::move(listener));
        std::weak_ptr<State> weak = _state;
        return kit::Disposable([weak, id] {
            if (auto state = weak.lock()) {
                auto& entries = state->entries;
                for (auto it = entries.begin(); it != entries.end(); ++it) {
                    if ((*it)->id == id) {
                        (*it)->alive = false;
                        entries.erase(it);
                        return;
                    }
                }
            }
        });
    }

    void Invoke(Args... args) {
        // The state is held for the whole call: a listener may destroy the
        // control that owns this event.
        auto state = _state;
        auto snapshot = state->entries;
        for (auto& entry : snapshot) {
            if (entry->alive) {
                entry->listener(args...);
            }
        }
    }

    size_t ListenerCount() const { return _state->entries.size(); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        ListenerId nextId = 0;
    };

    std::shared_ptr<State> _state;
};

} // namespace engine
