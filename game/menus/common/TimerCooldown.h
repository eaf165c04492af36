#pragma once

#include "engine/scene/Ref.h"
#include "game/core/util/time/TimerComponentBase.h"

namespace engine {
class Text;
}

namespace Game::Menus {

// A cooldown's remaining seconds with two decimals ("3.47"), on each tick of
// the timer.
class TimerCooldown : public Core::TimerComponentBase {
public:
    // Its own label when not set.
    engine::Ref<engine::Text> _timerText;

    static std::string SecondsText(kit::TimeSpan remainingTime);

protected:
    void SetTimerValue(kit::TimeSpan remainingTime) override;
};

} // namespace Game::Menus
