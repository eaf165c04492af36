/*
 * Runs an httplib server on the loopback address along one of two paths that Start picks. For a
 * server from NewServer and no accept loop of the caller's, one thread gathers request heads with
 * poll and hands each connection with a complete head to a worker, which serves one request
 * through a ConnectionStream. A caller slow to send its head thus occupies no worker. Otherwise
 * httplib does the accepting and reading, driven from the listener's thread. Stop ends either path
 * and destroys the server last, because the threads use it through plain references.
 */
#include "backends/http/LoopbackHttpListener.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace backends {

namespace {

using Clock = std::chrono::steady_clock;

// After a refused body the rest of it is read and dropped, up to this, so
// that the caller hears the refusal instead of a reset connection.
constexpr size_t DrainBytes = 16 * 1024 * 1024;
// Bounds the drain in time as well, so a caller that keeps sending slowly does not hold its worker
// for long.
constexpr auto DrainTime = std::chrono::seconds(2);

// Waits until the socket is ready, rounding up to whole milliseconds: 1500 microseconds become 2,
// and 1 becomes 1 instead of a wait of zero. A hangup or error counts as ready too, so that the
// caller's next recv or send reports it. After a signal the wait starts over with the full
// timeout.
bool WaitFor(int fd, short events, std::chrono::microseconds timeout) {
    pollfd entry{fd, events, 0};
    const int milliseconds = static_cast<int>(std::max<int64_t>(0, (timeout.count() + 999) / 1000));
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
}

// Sends everything or returns false. The timeout bounds each wait for room, not the whole send, so
// progress extends it.
bool SendAll(int fd, const std::string& bytes, std::chrono::microseconds timeout) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_DONTWAIT keeps send from blocking even on a blocking socket, so WaitFor alone
        // decides how long to wait. MSG_NOSIGNAL turns a closed peer into an error instead of a
        // SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(fd, POLLOUT, timeout)) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

const char* ReasonOf(int status) {
    switch (status) {
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

void SetBlocking(int fd, bool blocking) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

// Leaves ip and port as they were when the lookup fails or the address is not IPv4.
void AddressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0 || address.ss_family != AF_INET) {
        return;
    }
    const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(in->sin_port);
}

} // namespace

// httplib's server, answering one request at a time from a stream the
// listener hands it.
class LoopbackHttpListener::GuardedServer final : public httplib::Server {
public:
    // Passing true asks httplib to close after this answer, so a connection carries one request
    // and is never kept alive.
    bool ServeOne(httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, [](httplib::Request&) {});
    }
    size_t PayloadLimit() const { return payload_max_length_; }
    std::chrono::microseconds ReadTimeout() const {
        return std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_);
    }
    std::chrono::microseconds WriteTimeout() const {
        return std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_);
    }
};

// A connection from its accept on: the bytes read while its head came in,
// and the point where the head ends.
struct LoopbackHttpListener::Connection {
    // Owned by this object and closed with it. The gathering thread and a worker share the object,
    // so the socket closes when the last of them lets go.
    int fd = -1;
    std::string received;
    // Offset just past the blank line; bytes in received from here on already belong to the body.
    size_t headEnd = 0;
    // Latest time for the complete head, not for the body.
    Clock::time_point deadline;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

namespace {

// What the server reads its request from: the bytes the listener already
// has, then the socket. Every body byte past the head counts against the
// server's payload limit, whatever the body's framing (a chunked body
// states no length that could be checked first); past it the caller gets
// 413 and the server a broken stream.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int fd, const std::string& received, size_t headEnd, size_t maxBody,
                     std::chrono::microseconds readTimeout, std::chrono::microseconds writeTimeout,
                     std::string refusal)
        : _fd(fd), _received(received), _headEnd(headEnd), _maxBody(maxBody), _readTimeout(readTimeout),
          _writeTimeout(writeTimeout), _refusal(std::move(refusal)) {}

    bool Refused() const { return _refused; }

    bool is_readable() const override {
        // Buffered bytes have left the socket, so poll would not report them; they must be checked
        // first.
        return _offset < _received.size() || WaitFor(_fd, POLLIN, _readTimeout);
    }
    bool is_writable() const override { return WaitFor(_fd, POLLOUT, _writeTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        // Once refused, the stream stays broken, so the rest of the body never reaches the server.
        if (_refused) {
            return -1;
        }
        size_t n = 0;
        if (_offset < _received.size()) {
            // Serves buffered bytes alone, even if fewer than asked for; the next read goes on
            // from the socket.
            n = std::min(size, _received.size() - _offset);
            std::memcpy(ptr, _received.data() + _offset, n);
            _offset += n;
        } else {
            if (!WaitFor(_fd, POLLIN, _readTimeout)) {
                return -1;
            }
            ssize_t got = 0;
            do {
                got = ::recv(_fd, ptr, size, 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) {
                // 0 tells the server that the caller closed its side, -1 that reading failed.
                return got < 0 ? -1 : 0;
            }
            n = static_cast<size_t>(got);
        }
        _consumed += n;
        // With a head of 200 bytes and a limit of 1000, 1200 consumed bytes pass and 1201 are
        // refused. The first test matters because the sizes are unsigned: while still inside the
        // head, the subtraction would wrap to a huge number.
        if (_consumed > _headEnd && _consumed - _headEnd > _maxBody) {
            _refused = true;
            SendAll(_fd, _refusal, _writeTimeout);
            return -1;
        }
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (_refused) {
            // The refusal went out already; the server's own answer to the
            // broken body goes nowhere.
            return static_cast<ssize_t>(size);
        }
        if (!is_writable()) {
            return -1;
        }
        return ::send(_fd, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(_fd, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(_fd, false, ip, port); }
    socket_t socket() const override { return _fd; }

private:
    int _fd;
    // A reference, so the Connection must outlive the stream; Serve holds it for that long.
    const std::string& _received;
    size_t _headEnd;
    size_t _maxBody;
    std::chrono::microseconds _readTimeout;
    std::chrono::microseconds _writeTimeout;
    std::string _refusal;
    size_t _offset = 0;
    size_t _consumed = 0;
    bool _refused = false;
};

// Builds the whole response as raw bytes, since refusals are written to the socket without
// httplib. Without a refusalBody callback the message itself goes out as plain text.
std::string Refusal(const ListenLimits& limits, int status, const std::string& message) {
    const std::string body = limits.refusalBody ? limits.refusalBody(status, message) : message;
    const std::string type = limits.refusalBody ? limits.refusalContentType : std::string("text/plain");
    return "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

LoopbackHttpListener::LoopbackHttpListener() = default;

// A loop given here makes Start take the plain httplib path, even for a server from NewServer.
LoopbackHttpListener::LoopbackHttpListener(AcceptLoop acceptLoop) : _acceptLoop(std::move(acceptLoop)) {}

LoopbackHttpListener::~LoopbackHttpListener() {
    Stop();
}

std::unique_ptr<httplib::Server> LoopbackHttpListener::NewServer() {
    return std::make_unique<GuardedServer>();
}

// Ends an earlier run first, then takes ownership of the server. _server is set only on success,
// so after a failure Stop finds nothing to do and the passed server is destroyed on return.
bool LoopbackHttpListener::Start(std::unique_ptr<httplib::Server> server, int port, ListenLimits limits) {
    Stop();
    _port = port;
    _failure = ListenFailure::None;
    _limits = std::move(limits);
    // Only servers made by NewServer pass this cast; it gives access to the protected httplib
    // members that serving from a stream needs.
    if (auto* guarded = dynamic_cast<GuardedServer*>(server.get()); guarded && !_acceptLoop) {
        if (!StartGuarded(*guarded, port)) {
            return false;
        }
        _server = std::move(server);
        return true;
    }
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
    // Set when the loop returns, so that a loop which ends at once cannot leave the wait below
    // spinning forever.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const AcceptLoop loop = _acceptLoop ? _acceptLoop : [](httplib::Server& s) { return s.listen_after_bind(); };
    _thread = std::thread([raw, ended, loop] {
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

bool LoopbackHttpListener::StartGuarded(GuardedServer& server, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Runs only before _listenSocket is set, so a failed start leaves no socket number behind for
    // Stop.
    const auto fail = [&](ListenFailure why) {
        if (fd >= 0) {
            ::close(fd);
        }
        _failure = why;
        return false;
    };
    const ListenFailure refused = port == 0 ? ListenFailure::NoFreePort : ListenFailure::PortRefused;
    if (fd < 0) {
        return fail(refused);
    }
    // Back on its port at once after a stop (offline and online again).
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, Host, &address.sin_addr);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 128) != 0) {
        return fail(refused);
    }
    // Reads the address back, because with port 0 the system picked the port during bind.
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return fail(refused);
    }
    _port = ntohs(address.sin_port);
    // An event descriptor that sits in the poll set, so Stop can interrupt a wait at once.
    _wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (_wake < 0) {
        return fail(ListenFailure::ThreadEnded);
    }
    // From here on a value of 0 or more also tells Stop that the guarded path is running.
    _listenSocket = fd;
    _stopping = false;
    _workers.reset(server.new_task_queue());
    // The socket listens before the thread runs: a connection made right
    // after Start waits in the backlog, never refused.
    _thread = std::thread([this, &server] { GatherHeads(server); });
    return true;
}

// Body of the listener's thread. Each round waits for activity or the nearest deadline, then reads
// heads, refuses late callers and accepts new ones, in that order. It alone touches the waiting
// list, which therefore needs no lock.
void LoopbackHttpListener::GatherHeads(GuardedServer& server) {
    std::deque<std::shared_ptr<Connection>> waiting; // oldest first
    std::vector<pollfd> entries;
    char buffer[16 * 1024];
    const auto headerTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_limits.headerSeconds));
    const auto refuse = [this](Connection& connection, int status, const std::string& message) {
        SendAll(connection.fd, Refusal(_limits, status, message), std::chrono::milliseconds(100));
    };
    while (!_stopping) {
        // Slots 0 and 1 are fixed; connection i of the waiting list sits at slot i + 2. The list
        // must not change until the loop over the entries is done.
        entries.assign({{_listenSocket, POLLIN, 0}, {_wake, POLLIN, 0}});
        Clock::time_point next = Clock::now() + std::chrono::seconds(1);
        for (const auto& connection : waiting) {
            entries.push_back({connection->fd, POLLIN, 0});
            next = std::min(next, connection->deadline);
        }
        // Rounded up: with 0.4 ms left, a wait of 0 would spin until the deadline, while 1 ms
        // wakes just after it.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
        const int ready = ::poll(entries.data(), entries.size(), static_cast<int>(std::max<int64_t>(0, wait)));
        if (_stopping) {
            break;
        }
        // An interrupted poll leaves all revents at zero, so such a round only checks deadlines.
        if (ready < 0 && errno != EINTR) {
            break;
        }
        // Heads first: the connections accepted below have nothing yet.
        std::vector<std::shared_ptr<Connection>> done;
        for (size_t i = 2; i < entries.size(); ++i) {
            if (entries[i].revents == 0) {
                continue;
            }
            const std::shared_ptr<Connection>& connection = waiting[i - 2];
            bool closed = false;
            for (;;) {
                const ssize_t got = ::recv(connection->fd, buffer, sizeof buffer, 0);
                if (got > 0) {
                    connection->received.append(buffer, static_cast<size_t>(got));
                    // Stops a fast sender from filling memory: received exceeds the limit by at
                    // most one buffer of 16 KiB.
                    if (connection->received.size() > _limits.maxHeadBytes) {
                        break;
                    }
                    continue;
                }
                // EAGAIN only means that nothing more is there yet; end of stream and other errors
                // mean that no more will come.
                closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                break;
            }
            // Searches all bytes so far, as the blank line may be split over two reads. Tested
            // before closed, so a caller that sent its full head and then shut its sending side is
            // still served.
            const size_t end = connection->received.find("\r\n\r\n");
            if (end != std::string::npos && end + 4 <= _limits.maxHeadBytes) {
                connection->headEnd = end + 4;
                // Accepted sockets are non-blocking, but ConnectionStream's write makes a single
                // send, which on a blocking socket waits for room instead of failing halfway.
                SetBlocking(connection->fd, true);
                // A copy, because connection refers into the waiting list and its entry is erased
                // below; the worker's copy keeps the socket open.
                std::shared_ptr<Connection> handed = connection;
                _workers->enqueue([this, &server, handed] { Serve(server, handed); });
                done.push_back(connection);
            } else if (connection->received.size() > _limits.maxHeadBytes) {
                refuse(*connection, 431, "The request's head is larger than the server takes");
                done.push_back(connection);
            } else if (closed) {
                done.push_back(connection);
            }
        }
        const Clock::time_point now = Clock::now();
        for (const auto& connection : waiting) {
            // Skips connections already dealt with in this round; otherwise a 408 could be written
            // into one that a worker is answering.
            if (connection->deadline <= now && std::find(done.begin(), done.end(), connection) == done.end()) {
                refuse(*connection, 408, "The request's head did not arrive in time");
                done.push_back(connection);
            }
        }
        // Drops this thread's hold: refused and closed connections close here, handed ones live on
        // with their worker.
        std::erase_if(waiting, [&done](const std::shared_ptr<Connection>& c) {
            return std::find(done.begin(), done.end(), c) != done.end();
        });
        if (entries[0].revents != 0) {
            // Takes all pending connections; the listening socket is non-blocking, so accept4
            // fails once the backlog is empty.
            for (;;) {
                const int fd = ::accept4(_listenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    break;
                }
                const int yes = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                auto connection = std::make_shared<Connection>();
                connection->fd = fd;
                // Counted from the accept and never extended, so sending the head byte by byte
                // gains no time.
                connection->deadline = Clock::now() + headerTime;
                // The minimum of 1 also ensures that the list is not empty when its front is
                // removed. The removed caller gets no answer, just a closed connection.
                if (waiting.size() >= std::max<size_t>(1, _limits.maxWaiting)) {
                    // The one that has waited longest goes: a caller that
                    // sends its request at once is through long before.
                    waiting.pop_front();
                }
                waiting.push_back(std::move(connection));
            }
        }
        if (entries[1].revents != 0) {
            uint64_t count = 0;
            // Resets the event's counter; left set, it would make every later poll return at once.
            [[maybe_unused]] const ssize_t drained = ::read(_wake, &count, sizeof count);
        }
    }
    // Callers whose head is still incomplete are closed without an answer.
    waiting.clear();
    ::close(_listenSocket);
}

// Runs on a worker. The 413 answer is built beforehand, so the stream can send it the moment the
// body passes the limit.
void LoopbackHttpListener::Serve(GuardedServer& server, const std::shared_ptr<Connection>& connection) {
    ConnectionStream stream(connection->fd, connection->received, connection->headEnd, server.PayloadLimit(),
                            server.ReadTimeout(), server.WriteTimeout(),
                            Refusal(_limits, 413, "The request's body is larger than the server takes"));
    server.ServeOne(stream);
    if (stream.Refused()) {
        // Read and dropped, not kept: the caller hears the refusal rather
        // than a reset, and nothing more of it is held in memory.
        char buffer[16 * 1024];
        size_t dropped = 0;
        const Clock::time_point until = Clock::now() + DrainTime;
        // Ends at 16 MiB, after 2 seconds or after a pause of 200 ms, whichever comes first.
        // Closing with unread bytes could reset the connection and lose the refusal.
        while (dropped < DrainBytes && Clock::now() < until &&
               WaitFor(connection->fd, POLLIN, std::chrono::milliseconds(200))) {
            const ssize_t got = ::recv(connection->fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            dropped += static_cast<size_t>(got);
        }
    }
    ::shutdown(connection->fd, SHUT_RDWR);
}

// Does nothing unless a start succeeded, so calling it twice, or from the destructor after a stop,
// is harmless.
void LoopbackHttpListener::Stop() {
    if (!_server) {
        return;
    }
    if (_listenSocket >= 0) {
        // Set before the wake-up: the other way round, the thread could wake, still see false,
        // clear the event and go back to waiting.
        _stopping = true;
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t woken = ::write(_wake, &one, sizeof one);
        if (_thread.joinable()) {
            _thread.join();
        }
        // The thread closed the socket itself when its loop ended; only the number is forgotten
        // here.
        _listenSocket = -1;
        ::close(_wake);
        _wake = -1;
        // Requests already handed over are answered before the workers end.
        _workers->shutdown();
        _workers.reset();
    } else {
        _server->stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }
    // Last, once the thread has been joined and the workers are shut down, since both use the
    // server by reference.
    _server.reset();
}

// After a successful Start with port 0 this holds the port actually chosen.
std::string LoopbackHttpListener::BaseUrl() const {
    return "http://" + std::string(Host) + ":" + std::to_string(_port);
}

} // namespace backends
