#include "engine/web/WebRequestService.h"

#include <gtest/gtest.h>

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

#include "engine/core/Engine.h"

namespace engine {
namespace {

// What the responder saw of one request.
struct Received {
    std::string method;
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
        addr.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(_listen, 16);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackResponder() { Stop(); }

    void Stop() {
        if (_stopping.exchange(true)) {
            return;
        }
        ::shutdown(_listen, SHUT_RDWR);
        ::close(_listen);
        if (_thread.joinable()) {
            _thread.join();
        }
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

    static std::optional<Received> ReadRequest(int fd) {
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        for (;;) {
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
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    auto at = data.find("Content-Length: ");
                    if (at != std::string::npos && at < headerEnd) {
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

std::string Reply(int status, const std::string& reason, const std::string& body,
                  const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// A port nobody listens on: bound, then closed again.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// One finished request as a test sees it.
struct Outcome {
    int calls = 0;
    int64_t frame = -1;
    WebResponse response;
};

class WebRequestServiceTest : public ::testing::Test {
protected:
    static constexpr float Dt = 0.25f; // exact in binary, so time-outs land on exact frames
    static constexpr int MaxFrames = 400;

    WebRequestService::Callback Record(Outcome& outcome) {
        return [this, &outcome](const WebResponse& response) {
            ++outcome.calls;
            outcome.frame = _engine.GetTime().frameCount;
            outcome.response = response;
        };
    }

    // Steps frames until the outcome arrives, giving the network a moment
    // between frames; bounded so a broken test fails instead of hanging.
    bool PumpUntilDone(const Outcome& outcome) {
        for (int i = 0; i < MaxFrames && outcome.calls == 0; ++i) {
            _engine.Tick(Dt);
            if (outcome.calls == 0) {
                _web.WaitForActivity(20);
            }
        }
        return outcome.calls > 0;
    }

    Engine _engine;
    WebRequestService& _web = _engine.Service<WebRequestService>();
};

TEST_F(WebRequestServiceTest, EachMethodSendsItsHeadersAndBodyAndReadsTheAnswer) {
    LoopbackResponder responder([](const Received& r) {
        return Reply(200, "OK", r.method + "|" + r.path + "|" + r.body, "X-Reply: yes\r\n");
    });
    struct Case {
        HttpMethod method;
        std::string body;
    };
    const Case cases[] = {{HttpMethod::Get, ""},
                          {HttpMethod::Post, "{\"a\":1}"},
                          {HttpMethod::Put, "{\"b\":2}"},
                          {HttpMethod::Delete, ""},
                          {HttpMethod::Delete, "{\"c\":3}"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(HttpMethodName(c.method)) + " " + c.body);
        WebRequest request;
        request.method = c.method;
        request.url = responder.Url("/v2/thing?x=1");
        request.headers = {{"X-Test", "present"}, {"Content-Type", "application/json"}};
        request.body = c.body;
        Outcome outcome;
        const int64_t sentOn = _engine.GetTime().frameCount;
        _web.Send(request, Record(outcome));
        ASSERT_TRUE(PumpUntilDone(outcome));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_GT(outcome.frame, sentOn);
        EXPECT_EQ(outcome.response.result, WebRequestResult::Success);
        EXPECT_EQ(outcome.response.responseCode, 200);
        EXPECT_EQ(outcome.response.error, "");
        EXPECT_EQ(outcome.response.text, std::string(HttpMethodName(c.method)) + "|/v2/thing?x=1|" + c.body);
        EXPECT_EQ(outcome.response.headers["x-reply"], "yes");
        auto seen = responder.Seen();
        ASSERT_FALSE(seen.empty());
        EXPECT_NE(seen.back().headers.find("X-Test: present"), std::string::npos);
    }
    EXPECT_EQ(_web.PendingCount(), 0u);
}

TEST_F(WebRequestServiceTest, HttpErrorStatusesAreProtocolErrorsWithTheStatusLine) {
    struct Case {
        int status;
        std::string reason;
    };
    const Case cases[] = {{404, "Not Found"}, {401, "Unauthorized"}, {500, "Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackResponder responder([&](const Received&) { return Reply(c.status, c.reason, "{\"why\":1}"); });
        Outcome outcome;
        _web.Send({HttpMethod::Get, responder.Url("/missing")}, Record(outcome));
        ASSERT_TRUE(PumpUntilDone(outcome));
        EXPECT_EQ(outcome.response.result, WebRequestResult::ProtocolError);
        EXPECT_EQ(outcome.response.responseCode, c.status);
        EXPECT_EQ(outcome.response.error, "HTTP/1.1 " + std::to_string(c.status) + " " + c.reason);
        EXPECT_EQ(outcome.response.text, "{\"why\":1}");
    }
}

TEST_F(WebRequestServiceTest, TransportFailuresGiveStableTexts) {
    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/v2/server_time", "Cannot connect to destination host"},
        {"file:///etc/passwd", "Unsupported protocol"},
        {"ftp://127.0.0.1/x", "Unsupported protocol"},
        {"http://", "Malformed URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Outcome outcome;
        _web.Send({HttpMethod::Get, c.url}, Record(outcome));
        ASSERT_TRUE(PumpUntilDone(outcome));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.response.result, WebRequestResult::ConnectionError);
        EXPECT_EQ(outcome.response.responseCode, 0);
        EXPECT_EQ(outcome.response.error, c.error);
        EXPECT_FALSE(outcome.response.timedOut);
    }
}

TEST_F(WebRequestServiceTest, TimeOutIsCountedInLoopTimeAndLandsOnAnExactFrame) {
    LoopbackResponder responder([](const Received&) { return std::nullopt; });
    WebRequest request{HttpMethod::Get, responder.Url("/slow")};
    request.timeoutSeconds = 1.0;
    Outcome outcome;
    const int64_t sentOn = _engine.GetTime().frameCount;
    _web.Send(request, Record(outcome));
    for (int i = 0; i < 3; ++i) {
        _engine.Tick(Dt);
        _web.WaitForActivity(20);
    }
    EXPECT_EQ(outcome.calls, 0) << "0.75 s of 1 s passed";
    _engine.Tick(Dt);
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.frame, sentOn + 4);
    EXPECT_EQ(outcome.response.result, WebRequestResult::ConnectionError);
    EXPECT_TRUE(outcome.response.timedOut);
    EXPECT_EQ(outcome.response.error, "Request timeout");
    _engine.Run(10, Dt);
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(WebRequestServiceTest, AbortedRequestsNeverCallBack) {
    LoopbackResponder responder([](const Received&) { return Reply(200, "OK", "late"); });
    Outcome aborted;
    Outcome kept;
    WebRequestId id = _web.Send({HttpMethod::Get, responder.Url("/a")}, Record(aborted));
    _web.Send({HttpMethod::Get, responder.Url("/b")}, Record(kept));
    EXPECT_TRUE(_web.IsPending(id));
    _web.Abort(id);
    _web.Abort(id);     // twice is harmless
    _web.Abort(123456); // unknown too
    EXPECT_FALSE(_web.IsPending(id));
    ASSERT_TRUE(PumpUntilDone(kept));
    _engine.Run(5, Dt);
    EXPECT_EQ(aborted.calls, 0);
    EXPECT_EQ(kept.response.text, "late");
    EXPECT_EQ(_web.PendingCount(), 0u);
}

TEST_F(WebRequestServiceTest, ACallbackMaySendTheNextRequest) {
    LoopbackResponder responder([](const Received& r) { return Reply(200, "OK", r.path); });
    Outcome second;
    Outcome first;
    int64_t firstFrame = -1;
    _web.Send({HttpMethod::Get, responder.Url("/first")}, [&](const WebResponse& response) {
        ++first.calls;
        first.response = response;
        firstFrame = _engine.GetTime().frameCount;
        _web.Send({HttpMethod::Get, responder.Url("/second")}, Record(second));
    });
    ASSERT_TRUE(PumpUntilDone(second));
    EXPECT_EQ(first.response.text, "/first");
    EXPECT_EQ(second.response.text, "/second");
    EXPECT_GT(second.frame, firstFrame);
}

TEST(WebRequestServiceLifetime, PendingRequestsDieWithTheLoopWithoutCallingBack) {
    LoopbackResponder responder([](const Received&) { return std::nullopt; });
    int calls = 0;
    {
        Engine engine;
        auto& web = engine.Service<WebRequestService>();
        web.Send({HttpMethod::Post, responder.Url("/never"), {}, "{}"}, [&](const WebResponse&) { ++calls; });
        engine.Run(3, 0.25f);
    }
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace engine
