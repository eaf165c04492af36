/*
 * Runs registered callbacks once per update through a loop hook. Cancelling only marks an entry
 * dead, and the end of each pass removes dead entries, so indexes stay valid while callbacks run.
 */
#include "game/online/server/PerFrameTimer.h"

#include <algorithm>

namespace Game::Online {

PerFrameTimer::PerFrameTimer(kit::MainLoop& loop)
    : _hook(loop.AddHook(kit::Phase::Update, kit::PhaseOrder::Tasks - 10, [this] { Run(); })) {}

PerFrameTimer::Id PerFrameTimer::Register(std::function<void()> callback) {
    const Id id = _nextId++;
    _entries.push_back({id, std::move(callback), true});
    return id;
}

void PerFrameTimer::Cancel(Id id) {
    for (auto& entry : _entries) {
        if (entry.id == id) {
            entry.alive = false;
        }
    }
}

size_t PerFrameTimer::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.alive; }));
}

void PerFrameTimer::Run() {
    // Entries added by a callback wait for the next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count && i < _entries.size(); ++i) {
        if (!_entries[i].alive) {
            continue;
        }
        // Copied: the callback may register others and grow the list.
        auto callback = _entries[i].callback;
        callback();
    }
    // Erased only after the loop: with two entries, a first callback that cancels the second
    // leaves the list at two, and the second is skipped as dead.
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.alive; }),
                   _entries.end());
}

} // namespace Game::Online
