#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backends/http/LoopbackHttpListener.h"
#include "backends/liveops/LiveOpsProtocol.h"
#include "kit/core/Log.h"

namespace backends {

class LiveOpsServerContent;
class LiveOpsServerStore;

struct LiveOpsServerSettings {
    std::string contentFolder; // the content files (the shipped assets/LiveOps)
    std::string statePath;     // the players' store; created when missing
    int port = 0;              // on 127.0.0.1; 0 picks a free one
    // Every call must carry these; the key is never logged.
    LiveOpsCredentials credentials;
    // Unix seconds for availability, offers and reports; empty means the
    // system clock. Called on the server's threads.
    std::function<int64_t()> clock;
    // Seeds player ids (tests only); unset draws from the operating system.
    std::optional<uint64_t> randomSeed;
    // The server's own log, called on its threads one line at a time; empty
    // writes to stderr. The game's log is single-threaded and is never used.
    std::function<void(kit::LogLevel, const std::string&)> log;
};

// The local live-ops content service: HTTP and JSON on a loopback port,
// answered from its own threads as if it were another machine. It hands out
// the content of its folder (the shop's items, store items, pages, slots,
// offers, looks, the shop A/B test, texts and templates) and keeps each
// player's cloud profile, inventory, tests, limits and purchase reports.
//
// The client's economy is its own: the service trusts no purchase it cannot
// check. A report without a store payment counts only for a free, ad or soft
// price bought from a slot that is available and within its limit (or from
// an active offer); a report with a store payment only for a store item that
// sells that product, each order id once. A refused report changes nothing.
//
// Damaged content does not stop it: it runs without content, and clients
// hear so when they start.
class LiveOpsServer {
public:
    explicit LiveOpsServer(LiveOpsServerSettings settings);
    ~LiveOpsServer();
    LiveOpsServer(const LiveOpsServer&) = delete;
    LiveOpsServer& operator=(const LiveOpsServer&) = delete;

    // Reads the content and the store and starts listening. False (after one
    // logged error) when the store cannot be used or the port cannot be
    // bound. Started again after Stop, it listens on the port it had.
    bool Start();
    void Stop();
    bool IsRunning() const { return _running; }

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    bool HasContent() const;
    // Reads the content folder again, so the clients' next update finds the
    // new deploy version; damaged content keeps the content served so far.
    bool ReloadContent();

    // The time the service checks availability by.
    int64_t Now() const;

    // Test side: while held, calls arrive and wait unanswered (a service that
    // has gone silent); releasing answers them. Stop ends them.
    void HoldCalls(bool hold);
    size_t HeldCalls() const { return _held; }

private:
    struct Routes;
    void Log(kit::LogLevel level, const std::string& message);
    // False when the service stopped meanwhile.
    bool WaitWhileHeld();

    LiveOpsServerSettings _settings;
    std::unique_ptr<Routes> _routes;
    std::shared_ptr<const LiveOpsServerContent> _content;
    std::unique_ptr<LiveOpsServerStore> _store;
    mutable std::mutex _mutex; // content, store and ids
    std::mutex _logMutex;
    std::mutex _holdMutex;
    std::condition_variable _holdChanged;
    bool _holding = false;
    bool _stopping = false;
    std::atomic<size_t> _held{0};
    LoopbackHttpListener _listener;
    int _port = 0;
    std::atomic<bool> _running{false};
};

} // namespace backends
