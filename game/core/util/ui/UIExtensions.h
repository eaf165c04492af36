#pragma once

#include <cstdint>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/UiFwd.h"
#include "kit/tasks/Task.h"

namespace Game::Core {

class UIExtensions {
public:
    // Counts the label up from startPoints to startPoints + pointsToAdd over
    // increaseTime seconds of game time, one step a frame starting at once
    // (a time scale of 0 freezes it), and shows the end once more than
    // increaseTime has passed. Numbers are written with
    // StringExtensions::ReturnWithUnit(value, 1). The routine ends early when
    // the label is destroyed; run it on the label's object or a task group.
    static kit::Task<> AddPointsSlowly(engine::Text* pointsText, int64_t startPoints, int64_t pointsToAdd,
                                       float increaseTime);
    // The same with `currencyType` (an inline sprite tag, say) right after
    // every number shown.
    static kit::Task<> AddPointsSlowlyWithIcon(engine::Text* pointsText, int64_t startPoints, int64_t pointsToAdd,
                                               std::string currencyType, float increaseTime);
    // Whether a pointer at the screen position would hit a UI graphic (hits
    // of other ray casters do not count).
    static bool IsOverUI(engine::Vector2 position);
};

} // namespace Game::Core
