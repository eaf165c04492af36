#include "game/menus/common/CountdownView.h"

#include <cmath>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/menus/common/HoursMinutesSecondsProvider.h"
#include "kit/core/Log.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

namespace {

// Halves go to the even neighbour (1.5 and 2.5 both show 2 days), whatever
// rounding mode the process runs in.
int RoundDays(float days) {
    const float floor = std::floor(days);
    const float fraction = days - floor;
    int whole = static_cast<int>(floor);
    if (fraction > 0.5f || (fraction == 0.5f && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}

} // namespace

std::string CountdownView::RemainingText(kit::TimeSpan remaining) {
    if (remaining.TotalDays() > 1.0) {
        return Core::LocaHelper::GetText(DaysKey, RoundDays(static_cast<float>(remaining.TotalDays())));
    }
    if (remaining.TotalSeconds() <= 0.0) {
        return "00:00:00";
    }
    // With exactly one day left the hours must read 24, not wrap to 00.
    return HoursMinutesSecondsProvider().GetTimeRemained(remaining);
}

void CountdownView::StartCountdown(kit::DateTime expireTime, std::function<void()> expireCallback) {
    gameObject()->SetActive(true);
    _expireTime = expireTime;
    Write(expireTime - Now());
    StopTicking();
    // Ticks with any time left, so a day count steps down to the clock on its
    // own. A view inside a switched-off parent starts ticking when it is
    // switched on.
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    auto routine = [this, callback = std::move(expireCallback)]() mutable { return Tick(std::move(callback)); };
    *_routine = Core::CoroutineRunner::Of(*this).Start(routine, "CountdownView");
}

void CountdownView::StartCountdown(kit::TimeSpan remainingTime, std::function<void()> expireCallback) {
    StartCountdown(Now() + remainingTime, std::move(expireCallback));
}

void CountdownView::ShowTime(kit::TimeSpan remainingTime) { Write(remainingTime); }

void CountdownView::OnEnable() {
    if (_expireTime) {
        StartCountdown(*_expireTime);
    }
}

kit::Task<> CountdownView::Tick(std::function<void()> expireCallback) {
    co_await kit::Delay(TickSeconds);
    while (true) {
        const kit::TimeSpan remaining = *_expireTime - Now();
        Write(remaining);
        if (remaining.TotalSeconds() <= 0.0) {
            _expireTime.reset();
            // The callback may start a new countdown on this view: this
            // routine is no longer the one to stop.
            *_routine = Core::Coroutine();
            if (expireCallback) {
                expireCallback();
            }
            co_return;
        }
        co_await kit::Delay(TickSeconds);
    }
}

void CountdownView::Write(kit::TimeSpan remaining) {
    if (!_text) {
        _text = GetComponent<engine::Text>();
    }
    if (_text) {
        _text->SetText(RemainingText(remaining));
    }
}

void CountdownView::StopTicking() {
    _routine->Stop();
    *_routine = Core::Coroutine();
}

kit::DateTime CountdownView::Now() {
    if (!_timeProvider && !_timeProviderMissing) {
        Online::ITimeProvider* found = nullptr;
        if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found) && found) {
            _timeProvider = found;
        } else {
            _timeProviderMissing = true;
            kit::Log::Error("CountdownView: the project has no time provider; the countdown runs on the device clock");
        }
    }
    return _timeProvider ? _timeProvider->Now() : kit::DateTime::Now();
}

} // namespace Game::Menus
