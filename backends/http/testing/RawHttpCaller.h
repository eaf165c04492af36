#pragma once

// Test side: a caller of a loopback HTTP server that writes raw bytes, so a
// test can send half a request head, or a body framed as it likes.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "backends/http/LoopbackHttpListener.h"

namespace backends::testing {

// A caller that writes raw bytes: half a request head, or a body framed as
// it likes. Every read gives up after a while; nothing sleeps. The bound is
// generous because a loaded machine (the sanitizer pass beside other builds)
// can take seconds to accept a crowd of connections; a passing run never
// waits for it.
class RawHttpCaller {
public:
    explicit RawHttpCaller(int port) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval wait{30, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        ::setsockopt(_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, backends::LoopbackHttpListener::Host, &address.sin_addr);
        _connected = ::connect(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawHttpCaller() { ::close(_fd); }
    RawHttpCaller(const RawHttpCaller&) = delete;
    RawHttpCaller& operator=(const RawHttpCaller&) = delete;

    bool Connected() const { return _connected; }
    bool Send(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    void EndSending() { ::shutdown(_fd, SHUT_WR); }
    // Everything until the server closes (or the read gives up: "<timeout>").
    std::string ReadAll() {
        std::string all;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
            if (n == 0) {
                return all;
            }
            if (n < 0) {
                return errno == EAGAIN || errno == EWOULDBLOCK ? all + "<timeout>" : all;
            }
            all.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    int _fd = -1;
    bool _connected = false;
};

// `text` as a chunked body, in chunks of `chunk` bytes.
inline std::string ChunkedText(const std::string& text, size_t chunk) {
    std::string body;
    for (size_t at = 0; at < text.size(); at += chunk) {
        const size_t n = std::min(chunk, text.size() - at);
        char line[32];
        std::snprintf(line, sizeof line, "%zx\r\n", n);
        body += line + text.substr(at, n) + "\r\n";
    }
    return body + "0\r\n\r\n";
}

// A chunked body of `size` bytes in chunks of `chunk`.
inline std::string Chunked(size_t size, size_t chunk) {
    return ChunkedText(std::string(size, 'x'), chunk);
}

} // namespace backends::testing
