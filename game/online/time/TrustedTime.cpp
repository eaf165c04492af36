/*
 * Keeps server time as a whole-second base (s_epochSecs) plus the seconds counted since
 * (s_localSecs). Reset starts from the device clock with s_trusted false and asks the server;
 * Update adds frame time and asks again once the count passes ServerRefreshInSec. A good answer
 * replaces the base, zeroes the count and sets s_trusted, while a failed one leaves all three
 * alone, so time keeps running. They are static, so the static readers need no instance.
 */
#include "game/online/time/TrustedTime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "game/online/web/WebRequest.h"
#include "game/online/web/WebRequestOperation.h"
#include "kit/core/Log.h"

namespace Game::Online {
namespace {

// Seconds from the Unix epoch to the first and the last second of the calendar.
constexpr int64_t FirstSecond = -62135596800;
constexpr int64_t LastSecond = 253402300799;

std::string& Endpoint() {
    static std::string endpoint = TrustedTime::DefaultServerEndpoint;
    return endpoint;
}

bool IsHttpUrl(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.rfind(scheme, 0) == 0) {
            const std::string rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' && rest.find_first_of(" \t\r\n") == std::string::npos;
        }
    }
    return false;
}

std::optional<TimeResponse> ParseTimeResponse(const std::string& body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    auto found = json.find("epoch_seconds");
    if (found == json.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    TimeResponse response;
    // The parser holds non-negative integers as unsigned. The limit is checked before the cast,
    // since a value of 2^63 or more does not fit int64_t. Negative numbers take the other branch
    // and are refused below, as is zero.
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        if (value > static_cast<uint64_t>(LastSecond)) {
            return std::nullopt;
        }
        response.epoch_seconds = static_cast<int64_t>(value);
    } else {
        response.epoch_seconds = found->get<int64_t>();
    }
    if (response.epoch_seconds <= 0 || response.epoch_seconds > LastSecond) {
        return std::nullopt;
    }
    return response;
}

} // namespace

bool TrustedTime::s_trusted = false;
int64_t TrustedTime::s_epochSecs = 0;
double TrustedTime::s_localSecs = 0.0;

const std::string& TrustedTime::ServerEndpoint() {
    return Endpoint();
}

bool TrustedTime::SetServerEndpoint(const std::string& url) {
    if (!IsHttpUrl(url)) {
        kit::Log::Error("[Trusted Time]: '" + url + "' is not an http or https address; the time service stays at " +
                        Endpoint());
        return false;
    }
    Endpoint() = url;
    return true;
}

// Drops all trailing slashes first, so "host//" and "host" both give "host/v2/server_time".
std::string TrustedTime::EndpointFor(std::string_view gameServerBaseUrl) {
    std::string base(gameServerBaseUrl);
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + "/v2/server_time";
}

kit::DateTime TrustedTime::UnixEpoch() {
    return kit::DateTime::UnixEpoch();
}

int64_t TrustedTime::Timestamp() {
    return s_epochSecs + static_cast<int64_t>(std::trunc(s_localSecs));
}

kit::DateTime TrustedTime::DateTimeFromTimestamp(int64_t timestamp) {
    // Clamped before the multiplication by ticks, which would overflow int64_t beyond about 9.2e11
    // seconds.
    if (timestamp < FirstSecond || timestamp > LastSecond) {
        kit::Log::Error("[Trusted Time]: the timestamp " + std::to_string(timestamp) +
                        " lies outside the calendar; its nearest end is used");
        timestamp = std::clamp(timestamp, FirstSecond, LastSecond);
    }
    return UnixEpoch().AddTicks(timestamp * kit::TimeSpan::TicksPerSecond);
}

int64_t TrustedTime::TimestampFromNow(kit::TimeSpan span) {
    // Integer division drops part seconds toward zero: 1.9 s adds 1 and -1.9 s takes 1 away.
    return Timestamp() + span.Ticks() / kit::TimeSpan::TicksPerSecond;
}

std::string TrustedTime::ToString(int64_t timestamp, std::string_view format) {
    return DateTimeFromTimestamp(timestamp).ToString(format);
}

// Formats the time left as a date counted from the Unix epoch, so 3661 s reads 01:01:01 under an
// hour pattern. Hours wrap at a day: 90000 s reads 01:00:00. A moment already past counts as zero.
std::string TrustedTime::GetRemainingTimeFormatted(int64_t futureTime, std::string_view format) {
    const int64_t remaining = std::max<int64_t>(0, futureTime - Timestamp());
    return DateTimeFromTimestamp(remaining).ToString(format);
}

void TrustedTime::Awake() {
    Reset();
}

void TrustedTime::Reset() {
    engine::Object::DontDestroyOnLoad(gameObject());
    s_trusted = false;
    s_epochSecs = (kit::DateTime::UtcNow() - UnixEpoch()).Ticks() / kit::TimeSpan::TicksPerSecond;
    s_localSecs = 0.0;
    // Must be cleared before Synchronize below, which returns at once while it is set.
    _isSyncing = false;
    _pauseSubscription.get() = engine::Application::OnPauseChanged([this](bool paused) { OnApplicationPause(paused); });
    Synchronize();
}

void TrustedTime::Update() {
    Step(engine::Time::unscaledDeltaTime());
}

void TrustedTime::OnDestroy() {
    _pauseSubscription.get() = kit::Disposable();
}

void TrustedTime::Step(double unscaledSeconds) {
    s_localSecs += unscaledSeconds;
    // The count is not zeroed here, so after a failed request the next step asks again.
    if (s_localSecs > ServerRefreshInSec) {
        Synchronize();
    }
}

// Measures the pause by the device clock and adds a short one to the count. A pause above
// LongPauseSeconds, or a negative one because the clock moved back, is not added; the server is
// asked instead, and until it answers the time lacks that pause.
void TrustedTime::OnApplicationPause(bool paused) {
    if (paused) {
        _pauseTime = kit::DateTime::Now();
        return;
    }
    const double pausedFor = (kit::DateTime::Now() - _pauseTime).TotalSeconds();
    if (pausedFor < 0.0 || pausedFor > LongPauseSeconds) {
        Synchronize();
        return;
    }
    s_localSecs += pausedFor;
}

void TrustedTime::Synchronize() {
    if (_isSyncing) {
        return;
    }
    _isSyncing = true;
    // The answer may come after a game reload destroyed this clock; the new
    // clock has started over and asked for itself.
    engine::Ref<TrustedTime> self(this);
    WebRequest::Get(
        ServerEndpoint(),
        [self](const WebRequestOperation& request) {
            if (TrustedTime* clock = self.Get()) {
                clock->OnSyncSucceeded(request);
            }
        },
        [self](const WebRequestOperation& request) {
            if (TrustedTime* clock = self.Get()) {
                clock->OnSyncFailed(request);
            }
        });
}

void TrustedTime::OnSyncSucceeded(const WebRequestOperation& request) {
    // Cleared before parsing, so an unusable body does not block later requests.
    _isSyncing = false;
    const std::optional<TimeResponse> response = ParseTimeResponse(request.Text());
    if (!response) {
        kit::Log::Error("Error deserializing trusted time");
        return;
    }
    s_epochSecs = response->epoch_seconds;
    s_localSecs = 0.0;
    s_trusted = true;
}

void TrustedTime::OnSyncFailed(const WebRequestOperation& request) {
    kit::Log::Error("ERROR in Trusted Time. " + request.ToString());
    _isSyncing = false;
}

TrustedTimeObject::TrustedTimeObject() {
    engine::GameObject* object = engine::GameObject::Create("TrustedTime");
    _clock = object->AddComponent<TrustedTime>();
}

TrustedTimeObject::~TrustedTimeObject() {
    Dispose();
}

// Empties _clock before destroying the object, so a second call, such as the destructor's after an
// explicit Dispose, finds nothing to do.
void TrustedTimeObject::Dispose() {
    if (TrustedTime* clock = _clock.Get()) {
        _clock.Reset();
        engine::Object::DestroyImmediate(clock->gameObject());
    }
}

} // namespace Game::Online
