#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/web/WebRequest.h"
#include "kit/core/MainLoop.h"

namespace engine {

// The engine's HTTP requests. Transfers run inside the main thread through a
// non-blocking transfer engine that is advanced once per frame, at the start
// of the update phase (before components' Update), so every callback runs on
// the main loop and the game never starts a thread of its own.
//
// Rules callers rely on:
// - Every sent request completes exactly once through its callback, on a later
//   frame than the one it was sent on, unless it is aborted or the service goes
//   with its loop first; then the callback is never called.
// - A callback may send or abort other requests; a request sent from a
//   callback is first advanced on the next frame.
// - Requests finished in the same frame complete in the order they were sent.
class WebRequestService : public kit::LoopService {
public:
    using Callback = std::function<void(const WebResponse&)>;

    // Where in the update phase the transfers are advanced.
    static constexpr int PollOrder = -100;

    explicit WebRequestService(kit::MainLoop& loop);
    ~WebRequestService() override;
    WebRequestService(const WebRequestService&) = delete;
    WebRequestService& operator=(const WebRequestService&) = delete;

    WebRequestId Send(WebRequest request, Callback callback);
    // Stops the transfer; its callback is not called. Unknown ids are ignored.
    void Abort(WebRequestId id);
    bool IsPending(WebRequestId id) const;
    size_t PendingCount() const;

    // Advances the transfers and completes the finished ones; the loop calls it
    // once per frame.
    void Poll();

    // Blocks up to `maxMilliseconds` until a pending transfer has network
    // activity. Never called by the game: tests and tools that step frames use
    // it to let a loopback answer arrive between two frames instead of
    // spinning. Returns at once when no transfer is still running; whether one
    // still is afterwards.
    bool WaitForActivity(int maxMilliseconds);

private:
    struct Impl;
    kit::MainLoop& _loop;
    std::unique_ptr<Impl> _impl;
    kit::PhaseHook _pollHook;
};

} // namespace engine
