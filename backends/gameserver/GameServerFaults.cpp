/*
 * Keeps the faults a test has injected and the server threads that wait because of them. Take
 * picks the fault for a call, Park blocks its thread, and a release moves a generation number on
 * and wakes the waiters, all under one mutex.
 */
#include "backends/gameserver/GameServerFaults.h"

namespace backends {

void GameServerFaults::Add(ServerFault fault) {
    std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

void GameServerFaults::Clear() {
    {
        // Unlocked again before ReleaseHeld, which takes the same mutex.
        std::lock_guard lock(_mutex);
        _faults.clear();
    }
    ReleaseHeld();
}

size_t GameServerFaults::HeldCount() const {
    std::lock_guard lock(_mutex);
    return _held;
}

uint64_t GameServerFaults::HeldTotal() const {
    std::lock_guard lock(_mutex);
    return _heldTotal;
}

void GameServerFaults::ReleaseHeld() {
    {
        std::lock_guard lock(_mutex);
        ++_generation;
        // Not held from now on, even before their threads wake: a test that
        // steps frames while calls are held must wait for these again.
        _held = 0;
    }
    _released.notify_all();
}

std::optional<ServerFault> GameServerFaults::Take(const std::string& method, const std::string& path) {
    const std::string call = method + " " + path;
    std::lock_guard lock(_mutex);
    for (auto it = _faults.begin(); it != _faults.end(); ++it) {
        // A prefix test: "PUT /v2/storage" also hits "PUT /v2/storage/x". The first match in order
        // of adding wins, and a negative count is never used up.
        if (call.rfind(it->route, 0) != 0 || it->times == 0) {
            continue;
        }
        // Copied first, because the erase destroys the entry.
        ServerFault hit = *it;
        if (it->times > 0 && --it->times == 0) {
            _faults.erase(it);
        }
        return hit;
    }
    return std::nullopt;
}

void GameServerFaults::Park() {
    std::unique_lock lock(_mutex);
    if (_shutdown) {
        return;
    }
    // A release ends only waits begun under an older generation; later ones wait for the next.
    const uint64_t generation = _generation;
    ++_held;
    ++_heldTotal;
    _released.wait(lock, [&] { return _generation != generation || _shutdown; });
}

void GameServerFaults::Shutdown() {
    {
        std::lock_guard lock(_mutex);
        _shutdown = true;
        ++_generation;
        _held = 0;
    }
    _released.notify_all();
}

void GameServerFaults::Reopen() {
    std::lock_guard lock(_mutex);
    _shutdown = false;
}

} // namespace backends
