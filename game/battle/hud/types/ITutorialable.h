#pragma once

#include "game/battle/hud/types/EMetaTutorialStep.h"

namespace engine {
class RectTransform;
}

namespace Game::Core::UI {

// A screen that holds a control a menu tutorial step points at.
class ITutorialable {
public:
    virtual ~ITutorialable() = default;
    // The control of that step; none for a step the screen has no control for.
    virtual engine::RectTransform* GetTutorialElement(EMetaTutorialStep step) = 0;

protected:
    ITutorialable() = default;
    ITutorialable(const ITutorialable&) = default;
    ITutorialable& operator=(const ITutorialable&) = default;
};

} // namespace Game::Core::UI
