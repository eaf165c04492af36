#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kit/core/MainLoop.h"

namespace Game::Online {

// Callbacks that run once every frame (update phase) until cancelled: the
// game-server session's timer, on which the sign-in services are updated and
// retries are scheduled. A callback may cancel itself or others while it
// runs; one added during a pass first runs on the next frame.
class PerFrameTimer {
public:
    using Id = uint64_t;

    explicit PerFrameTimer(kit::MainLoop& loop);
    PerFrameTimer(const PerFrameTimer&) = delete;
    PerFrameTimer& operator=(const PerFrameTimer&) = delete;

    Id Register(std::function<void()> callback);
    // Unknown or cancelled ids are ignored.
    void Cancel(Id id);
    size_t Count() const;

private:
    struct Entry {
        Id id;
        std::function<void()> callback;
        bool alive;
    };
    void Run();

    std::vector<Entry> _entries;
    Id _nextId = 1;
    kit::PhaseHook _hook;
};

} // namespace Game::Online
