#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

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

// An HTTP server on 127.0.0.1, answered from a thread of its own: how every
// local stand-in (the game server, the content server) opens its port. The
// caller configures the server (routes, limits) and hands it over; Start
// returns only once the accept loop runs, because a stop that comes before
// that is lost and joining the thread would then wait for ever.
class LoopbackHttpListener {
public:
    static constexpr const char* Host = "127.0.0.1";
    // What the listen thread runs; it returns when the server stops. Tests
    // replace it to make the thread end at once.
    using AcceptLoop = std::function<bool(httplib::Server&)>;

    LoopbackHttpListener();
    explicit LoopbackHttpListener(AcceptLoop acceptLoop);
    ~LoopbackHttpListener();
    LoopbackHttpListener(const LoopbackHttpListener&) = delete;
    LoopbackHttpListener& operator=(const LoopbackHttpListener&) = delete;

    // Binds server to port (0: any free one) and listens. On failure the
    // server is dropped, Failure() says why and Port() is the port asked for.
    bool Start(std::unique_ptr<httplib::Server> server, int port);
    // Stops listening and waits for the listen thread; nothing when stopped.
    void Stop();
    bool Running() const { return _server != nullptr; }
    ListenFailure Failure() const { return _failure; }

    // The bound port while running (the last one asked for or chosen after).
    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

private:
    AcceptLoop _acceptLoop;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    ListenFailure _failure = ListenFailure::None;
};

} // namespace backends
