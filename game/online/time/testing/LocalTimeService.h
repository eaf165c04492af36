#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/web/testing/LoopbackResponder.h"
#include "game/online/time/TrustedTime.h"

namespace Game::Online::testing {

// A time service on a loopback port that the trusted clock asks for as long as
// this object lives (the endpoint goes back afterwards). For tests that start
// the game's containers and must not reach for a real server; tests of the
// clock itself use the game server's rig.
class LocalTimeService {
public:
    explicit LocalTimeService(int64_t epochSeconds = 1700000000)
        : _epochSeconds(epochSeconds), _previous(TrustedTime::ServerEndpoint()),
          _responder([this](const engine::testing::Received& request) {
              ++_requests;
              if (request.path != "/v2/server_time") {
                  return engine::testing::Reply(404, "Not Found", "");
              }
              return engine::testing::Reply(200, "OK",
                                            "{\"epoch_seconds\":" + std::to_string(_epochSeconds.load()) + "}");
          }) {
        TrustedTime::SetServerEndpoint(_responder.Url("/v2/server_time"));
    }
    ~LocalTimeService() {
        TrustedTime::SetServerEndpoint(_previous);
        _responder.Stop();
    }
    LocalTimeService(const LocalTimeService&) = delete;
    LocalTimeService& operator=(const LocalTimeService&) = delete;

    void SetEpochSeconds(int64_t seconds) { _epochSeconds = seconds; }
    int Requests() const { return _requests; }

private:
    std::atomic<int64_t> _epochSeconds;
    std::atomic<int> _requests{0};
    std::string _previous;
    engine::testing::LoopbackResponder _responder;
};

} // namespace Game::Online::testing
