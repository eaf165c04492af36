#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Online {

class WebRequestOperation;

// The time service's answer.
struct TimeResponse {
    int64_t epoch_seconds = 0;
};

// The trusted clock: Unix seconds from the time service, advanced by the
// engine's unscaled frame time, so that a player who moves the device clock
// gains nothing. One clock per process: the state is class-wide, so every
// reader sees the same value; the component (one at a time, created by the
// project container and kept across scene loads) drives it.
//
// - Created: untrusted, running on the device's UTC time read then; asks the
//   time service at once.
// - Each frame adds the unscaled frame time; past ServerRefreshInSec since the
//   last good answer (or the start) it asks again, one request at a time, on
//   every frame until an answer comes.
// - A pause of up to LongPauseSeconds (by the device clock) is added on
//   resume; a longer one, or one during which the device clock went back, is
//   not, and asks the time service instead.
// - A good answer restarts the count from its epoch_seconds and makes the clock
//   trusted. A refused or unreadable answer is logged and changes nothing.
//
// Answers that cannot be a time (no integer epoch_seconds, zero or negative, or
// past the calendar's end) count as unreadable: believing them would make every
// timer of the game jump.
class TrustedTime final : public engine::MonoBehaviour {
public:
    static constexpr double ServerRefreshInSec = 14400.0;
    static constexpr double LongPauseSeconds = 900.0;
    // The time service's address unless the runner points it elsewhere (the
    // game server it starts, say): HTTPS on the game server's host, port 7350.
    static constexpr const char* DefaultServerEndpoint = "https://127.0.0.1:7350/v2/server_time";

    static const std::string& ServerEndpoint();
    // Only http and https URLs with a host are taken; anything else is logged
    // and leaves the endpoint as it was. Acts from the next request on.
    static bool SetServerEndpoint(const std::string& url);
    // The endpoint of a game server given by its base URL ("http://127.0.0.1:1234").
    static std::string EndpointFor(std::string_view gameServerBaseUrl);

    static kit::DateTime UnixEpoch();
    // Whether the current value comes from the time service.
    static bool Trusted() { return s_trusted; }
    // The last synchronisation point plus the whole seconds counted since.
    static int64_t Timestamp();
    // UnixEpoch + seconds, kind UTC; a value past either end of the calendar is
    // logged and clamped to that end.
    static kit::DateTime DateTimeFromTimestamp(int64_t timestamp);
    static int64_t TimestampFromNow(int64_t seconds) { return Timestamp() + seconds; }
    static int64_t TimestampFromNow(kit::TimeSpan span);
    static std::string ToString(int64_t timestamp, std::string_view format);
    // The time left until futureTime (never below zero) written as a time of
    // day from midnight: formats without day fields wrap after 24 hours.
    static std::string GetRemainingTimeFormatted(int64_t futureTime, std::string_view format);
    static bool IsExpired(int64_t futureTimestamp) { return futureTimestamp < Timestamp(); }

    // Seconds counted since the last synchronisation point.
    static double LocalSeconds() { return s_localSecs; }

    bool IsSyncing() const { return _isSyncing; }

    // The component's side, for the engine and tests.
    // Asks the time service unless a request is already out.
    void Synchronize();
    // Counts one frame of unscaled time (what Update does).
    void Step(double unscaledSeconds);
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void OnSyncSucceeded(const WebRequestOperation& request);
    void OnSyncFailed(const WebRequestOperation& request);

    static bool s_trusted;
    static int64_t s_epochSecs;
    // Seconds since the last synchronisation point. Double: a float stops
    // adding 1/60 s frames exactly after an hour and loses about 45 s in four.
    static double s_localSecs;

    bool _isSyncing = false;
    kit::DateTime _pauseTime;
    engine::Transient<kit::Disposable> _pauseSubscription;
};

// The clock's scene object for as long as the container that made it: created
// with the container, destroyed with it, so a game reload starts a fresh clock.
class TrustedTimeObject final : public kit::IDisposable {
public:
    TrustedTimeObject();
    ~TrustedTimeObject() override;
    TrustedTimeObject(const TrustedTimeObject&) = delete;
    TrustedTimeObject& operator=(const TrustedTimeObject&) = delete;

    // Null once the object is gone.
    TrustedTime* Clock() const { return _clock.Get(); }
    void Dispose() override;

private:
    engine::Ref<TrustedTime> _clock;
};

} // namespace Game::Online
