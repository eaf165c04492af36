#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backends/gameserver/ServerStatus.h"

namespace backends {

enum class FaultKind {
    Refuse,          // answer at once with the fault's status and message
    Hold,            // latency: park the call until released, then serve it normally
    DropBeforeApply, // park the call until released, then drop it without applying it
    HoldAfterApply,  // apply the call, then park the answer until released
};

// One injected fault. It hits calls whose "METHOD /path" starts with `route`
// ("PUT /v2/storage", "POST /v2/storage/read", "" for every call).
struct ServerFault {
    FaultKind kind = FaultKind::Refuse;
    std::string route;
    int times = 1; // how many calls it hits; -1 for every one
    ServerStatus status = ServerStatus::Unavailable;
    std::string message = "The game server is unavailable";
};

// The faults a test has put on a running server. Parked calls wait on the
// server's own threads, never on the game's: a test steps its frames (the
// client times out, or not) and then releases them. Thread-safe.
class GameServerFaults {
public:
    void Add(ServerFault fault);
    // Removes every fault and releases what is parked.
    void Clear();

    // Calls parked and not yet released.
    size_t HeldCount() const;
    // Lets every call parked right now go on; later calls may park again.
    void ReleaseHeld();
    // Total calls parked so far (released or not), to wait for one to arrive.
    uint64_t HeldTotal() const;

    // Server side: the fault the call meets, consuming one of its hits.
    std::optional<ServerFault> Take(const std::string& method, const std::string& path);
    // Server side: parks the calling thread until released or shut down.
    void Park();
    // Releases everything and makes later parks return at once (the server is
    // stopping and its threads must end).
    void Shutdown();
    void Reopen();

private:
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::vector<ServerFault> _faults;
    uint64_t _generation = 0;
    size_t _held = 0;
    uint64_t _heldTotal = 0;
    bool _shutdown = false;
};

} // namespace backends
