#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/CoroutineRunner.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/TimeSpan.h"

namespace engine {
class Text;
}
namespace Game::Online {
class ITimeProvider;
}

namespace Game::Menus {

// The time left until an expiry, on a label ("3 days", then "23:59:58" ...),
// calling back once the expiry is reached. The clock is the game's trusted
// local time. A view switched off while counting goes on counting when it is
// switched on again, without its callback.
class CountdownView : public engine::MonoBehaviour {
public:
    static constexpr const char* DaysKey = "countdown_remaining_days";
    static constexpr float TickSeconds = 0.3f;

    // Its own label when not set.
    engine::Ref<engine::Text> _text;

    void StartCountdown(kit::DateTime expireTime, std::function<void()> expireCallback = {});
    // The expiry is now + remainingTime.
    void StartCountdown(kit::TimeSpan remainingTime, std::function<void()> expireCallback = {});
    // Writes the time once: nothing is stored and nothing ticks.
    void ShowTime(kit::TimeSpan remainingTime);

    // The day count with more than a day left, else the hours (past a day),
    // minutes and seconds.
    static std::string RemainingText(kit::TimeSpan remaining);
    const std::optional<kit::DateTime>& ExpireTime() const { return _expireTime; }

    // The clock, when the project's is not the one to use.
    void UseTimeProvider(const Online::ITimeProvider& provider) { _timeProvider = &provider; }

protected:
    void OnEnable() override;
    void OnDisable() override { StopTicking(); }
    void OnDestroy() override { StopTicking(); }

private:
    kit::Task<> Tick(std::function<void()> expireCallback);
    void Write(kit::TimeSpan remaining);
    void StopTicking();
    kit::DateTime Now();

    std::optional<kit::DateTime> _expireTime;
    const Online::ITimeProvider* _timeProvider = nullptr;
    bool _timeProviderMissing = false;
    engine::Transient<Core::Coroutine> _routine;
};

} // namespace Game::Menus
