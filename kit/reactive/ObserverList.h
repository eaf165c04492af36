#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kit/reactive/Observer.h"

namespace kit {

// The observers of one source, with the rule every source in kit follows when
// its observers change while it is notifying:
//   - an observer removed during a notification is not called later in it;
//   - an observer added during a notification is first called by the next one;
//   - nested notifications (an observer making the source notify again) run at
//     once, with the same two rules.
// Removal while notifying only marks the entry; the list is compacted when the
// outermost notification ends, so an observer can safely remove itself.
template <typename T>
class ObserverList {
public:
    using Id = uint64_t;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    Id Add(Observer<T> observer) {
        const Id id = _nextId++;
        _entries.push_back(std::make_unique<Entry>(Entry{id, std::move(observer), true}));
        ++_live;
        return id;
    }

    void Remove(Id id) {
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& entry = *_entries[i];
            if (entry.id != id || !entry.alive) {
                continue;
            }
            entry.alive = false;
            --_live;
            if (_depth == 0) {
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                _compact = true;
            }
            return;
        }
    }

    void Clear() {
        for (auto& entry : _entries) {
            entry->alive = false;
        }
        _live = 0;
        if (_depth == 0) {
            _entries.clear();
        } else {
            _compact = true;
        }
    }

    // Calls visit(observer) for one observer, under the same rules as ForEach
    // (the observer may remove itself). Used to replay a current value.
    template <typename F>
    void Visit(Id id, F&& visit) {
        for (size_t i = _entries.size(); i-- > 0;) {
            Entry* entry = _entries[i].get();
            if (entry->id != id) {
                continue;
            }
            if (entry->alive) {
                ++_depth;
                Exit exit{*this};
                visit(entry->observer);
            }
            return;
        }
    }

    size_t Count() const { return _live; }
    bool Empty() const { return _live == 0; }

    // Calls visit(observer) for every observer present when the call starts
    // and not removed before its turn. An exception from visit ends the walk
    // and leaves the list consistent.
    template <typename F>
    void ForEach(F&& visit) {
        const size_t count = _entries.size();
        ++_depth;
        Exit exit{*this};
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = _entries[i].get();
            if (entry->alive) {
                visit(entry->observer);
            }
        }
    }

private:
    struct Exit {
        ObserverList& list;
        ~Exit() {
            if (--list._depth == 0 && list._compact) {
                list.Compact();
            }
        }
    };

    struct Entry {
        Id id;
        Observer<T> observer;
        bool alive;
    };

    void Compact() {
        _compact = false;
        std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    size_t _live = 0;
    int _depth = 0;
    bool _compact = false;
    Id _nextId = 1;
};

} // namespace kit
