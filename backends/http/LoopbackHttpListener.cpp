#include "backends/http/LoopbackHttpListener.h"

#include <atomic>
#include <chrono>
#include <utility>

#include <httplib.h>

namespace backends {

LoopbackHttpListener::LoopbackHttpListener()
    : LoopbackHttpListener([](httplib::Server& server) { return server.listen_after_bind(); }) {}

LoopbackHttpListener::LoopbackHttpListener(AcceptLoop acceptLoop) : _acceptLoop(std::move(acceptLoop)) {}

LoopbackHttpListener::~LoopbackHttpListener() {
    Stop();
}

bool LoopbackHttpListener::Start(std::unique_ptr<httplib::Server> server, int port) {
    Stop();
    _port = port;
    _failure = ListenFailure::None;
    if (port == 0) {
        const int chosen = server->bind_to_any_port(Host);
        if (chosen <= 0) {
            _failure = ListenFailure::NoFreePort;
            return false;
        }
        _port = chosen;
    } else if (!server->bind_to_port(Host, port)) {
        _failure = ListenFailure::PortRefused;
        return false;
    }
    httplib::Server* raw = server.get();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    _thread = std::thread([raw, ended, loop = _acceptLoop] {
        loop(*raw);
        *ended = true;
    });
    while (!raw->is_running() && !*ended) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (*ended) {
        // Nothing listens on the port: a caller told otherwise would wait for
        // answers that never come.
        _thread.join();
        _failure = ListenFailure::ThreadEnded;
        return false;
    }
    _server = std::move(server);
    return true;
}

void LoopbackHttpListener::Stop() {
    if (!_server) {
        return;
    }
    _server->stop();
    if (_thread.joinable()) {
        _thread.join();
    }
    _server.reset();
}

std::string LoopbackHttpListener::BaseUrl() const {
    return "http://" + std::string(Host) + ":" + std::to_string(_port);
}

} // namespace backends
