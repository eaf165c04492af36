#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
class TaskQueue;
} // namespace httplib

namespace backends {

// Why a listener did not start.
enum class ListenFailure {
    None,
    // Port 0 was asked for and no free port could be opened.
    NoFreePort,
    // The asked-for port could not be bound (in use, say).
    PortRefused,
    // The listen thread ended before it was accepting connections.
    ThreadEnded,
};

// What a caller may hold a listener's connections to before their request
// reaches the server's routes.
struct ListenLimits {
    // A request's line and headers must be in within this many seconds of
    // the connection; a slower one is answered 408 and closed.
    double headerSeconds = 5.0;
    // Connections still sending their request's head; one more closes the
    // one that has waited longest, so a crowd of half-sent heads cannot keep
    // a caller that sends its request at once from being heard.
    size_t maxWaiting = 64;
    // The longest request head (line and headers); a longer one is answered 431.
    size_t maxHeadBytes = 64 * 1024;
    // The body of the listener's own refusals (408, 413, 431), and its
    // content type; plain text when unset.
    std::function<std::string(int httpStatus, const std::string& message)> refusalBody;
    std::string refusalContentType = "text/plain";
};

// An HTTP server on 127.0.0.1, answered from threads of its own: how every
// local stand-in (the game server, the content server) opens its port. The
// caller configures the server (routes, limits) and hands it over; Start
// returns only once the accept loop runs, because a stop that comes before
// that is lost and joining the thread would then wait for ever.
//
// A server made by NewServer is guarded: the listener accepts its
// connections itself, gathers each request's head on one thread with a
// deadline and a cap on the connections still waiting (ListenLimits), and
// hands only whole heads to the server's worker threads; there every body
// byte, chunked or not, counts against the server's payload limit (413
// beyond it). Any other server is served by its own accept loop, unguarded.
class LoopbackHttpListener {
public:
    static constexpr const char* Host = "127.0.0.1";
    // What the listen thread runs for an unguarded server; it returns when
    // the server stops. Tests replace it to make the thread end at once.
    using AcceptLoop = std::function<bool(httplib::Server&)>;

    LoopbackHttpListener();
    explicit LoopbackHttpListener(AcceptLoop acceptLoop);
    ~LoopbackHttpListener();
    LoopbackHttpListener(const LoopbackHttpListener&) = delete;
    LoopbackHttpListener& operator=(const LoopbackHttpListener&) = delete;

    // A server the listener guards (see the class comment).
    static std::unique_ptr<httplib::Server> NewServer();

    // Binds server to port (0: any free one) and listens. On failure the
    // server is dropped, Failure() says why and Port() is the port asked for.
    bool Start(std::unique_ptr<httplib::Server> server, int port, ListenLimits limits = {});
    // Stops listening and waits for the listen thread; nothing when stopped.
    void Stop();
    bool Running() const { return _server != nullptr; }
    ListenFailure Failure() const { return _failure; }

    // The bound port while running (the last one asked for or chosen after).
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

private:
    class GuardedServer;
    struct Connection;
    bool StartGuarded(GuardedServer& server, int port);
    void GatherHeads(GuardedServer& server);
    void Serve(GuardedServer& server, const std::shared_ptr<Connection>& connection);

    AcceptLoop _acceptLoop;
    std::unique_ptr<httplib::Server> _server;
    std::unique_ptr<httplib::TaskQueue> _workers;
    std::thread _thread;
    ListenLimits _limits;
    int _listenSocket = -1;
    int _wake = -1;
    std::atomic<bool> _stopping{false};
    int _port = 0;
    ListenFailure _failure = ListenFailure::None;
};

} // namespace backends
