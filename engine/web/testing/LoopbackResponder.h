/*
 * Runs a small HTTP server on a thread of its own for tests, with helpers that build an answer and
 * find a port that refuses connections. The constructor opens the listening socket before it
 * starts the thread, which then takes connections one after another, records each request and
 * sends what the script returns. Recorded requests are shared with the test under a mutex, while
 * held sockets belong to the server thread until Stop has joined it. The script runs on that
 * thread, so what it captures must outlive the responder.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// What the responder saw of one request.
struct Received {
    std::string method;
    // The target as sent, including the query, such as /v2/thing?x=1.
    std::string path;
    std::string headers; // raw header block
    std::string body;
};

// A tiny HTTP/1.1 answering machine on a loopback port: reads one request per
// connection and answers with whatever the script returns, or never answers
// when the script returns nothing (the connection stays open until Stop).
class LoopbackResponder {
public:
    using Script = std::function<std::optional<std::string>(const Received&)>;

    explicit LoopbackResponder(Script script) : _script(std::move(script)) {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname reads it back below.
        addr.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(_listen, 16);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        // Started last, when port and socket are set. A client that connects before the thread
        // reaches accept waits in the listen queue.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackResponder() { Stop(); }

    void Stop() {
        // Only the first call does the work, so an explicit Stop followed by the destructor closes
        // each descriptor once.
        if (_stopping.exchange(true)) {
            return;
        }
        ::shutdown(_listen, SHUT_RDWR);
        ::close(_listen);
        if (_thread.joinable()) {
            // A connection that is just being read can delay this until its poll gives up after 5
            // seconds.
            _thread.join();
        }
        // Needs no lock, as the thread that filled the list has ended.
        for (int fd : _held) {
            ::close(fd);
        }
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    std::vector<Received> Seen() {
        std::lock_guard lock(_mutex);
        return _seen;
    }

private:
    void Serve() {
        while (!_stopping) {
            int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) {
                return;
            }
            auto request = ReadRequest(fd);
            if (!request) {
                ::close(fd);
                continue;
            }
            {
                // Stored before the script runs, so a client that has its answer finds its request
                // in Seen. The lock is released again before the script is called.
                std::lock_guard lock(_mutex);
                _seen.push_back(*request);
            }
            auto reply = _script(*request);
            if (!reply) {
                _held.push_back(fd);
                continue;
            }
            ::send(fd, reply->data(), reply->size(), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }

    // Gives nothing when the client closes, fails or stays silent for 5 seconds before the request
    // is whole.
    static std::optional<Received> ReadRequest(int fd) {
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        for (;;) {
            // Complete once the data covers the header block, the 4 bytes that end it and the
            // body: a block ending at 60 with a length of 7 needs 71 bytes. Without a length the
            // body counts as empty.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) {
                break;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) {
                return std::nullopt;
            }
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return std::nullopt;
            }
            data.append(buffer, static_cast<size_t>(n));
            if (headerEnd == std::string::npos) {
                // Searches all the data so far, since the end mark may be split between two
                // receives.
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    auto at = data.find("Content-Length: ");
                    // A match behind the header end belongs to the body and is ignored.
                    if (at != std::string::npos && at < headerEnd) {
                        // 16 is the length of "Content-Length: "; the conversion stops at the
                        // first character that is no digit.
                        wanted = std::stoul(data.substr(at + 16));
                    }
                }
            }
        }
        Received r;
        auto lineEnd = data.find("\r\n");
        std::string line = data.substr(0, lineEnd);
        auto sp1 = line.find(' ');
        auto sp2 = line.find(' ', sp1 + 1);
        r.method = line.substr(0, sp1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from
        // position 4, "/a".
        r.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
        r.headers = data.substr(lineEnd + 2, headerEnd - lineEnd - 2);
        r.body = data.substr(headerEnd + 4, wanted);
        return r;
    }

    Script _script;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
    std::mutex _mutex;
    std::vector<Received> _seen;
    std::vector<int> _held;
};

// Each extra header must bring its own line end, because the blank line that closes the header
// block follows directly.
inline std::string Reply(int status, const std::string& reason, const std::string& body,
                         const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// A port nobody listens on: bound, then closed again.
inline int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The address was read before the socket was closed, so the port number is still known here.
    return ntohs(addr.sin_port);
}

} // namespace engine::testing
