/*
 * Writes the remaining time to a label as plain seconds, so 65 seconds read "65.00", without
 * minutes.
 */
#include "game/menus/common/TimerCooldown.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Game::Menus {

std::string TimerCooldown::SecondsText(kit::TimeSpan remainingTime) {
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", remainingTime.TotalSeconds());
    return text;
}

void TimerCooldown::SetTimerValue(kit::TimeSpan remainingTime) {
    // The component lookup runs only while no label is set; its result is kept.
    if (!_timerText) {
        _timerText = GetComponent<engine::Text>();
    }
    if (_timerText) {
        _timerText->SetText(SecondsText(remainingTime));
    }
}

} // namespace Game::Menus
