#pragma once

#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"

namespace Game::Menus {

// The menu's widget of the selected vehicle's persistent HP, as the
// persistent-HP introduction drives it: shown with the heal button locked,
// then the button made free for one full heal, then back to the configured
// rewarded heal.
class IMenuHpWidget {
public:
    virtual ~IMenuHpWidget() = default;

    // The widget's own object (the introduction lifts it above the hint
    // screen with a canvas of its own).
    virtual engine::GameObject* WidgetObject() = 0;
    // Shows the widget at the stored HP, its heal button not answering taps.
    virtual void ShowForTutorial() = 0;
    // A free heal of 100 % on the button, which answers taps again.
    virtual void SetFreeForTutorial() = 0;
    // The configured heal for a rewarded video again.
    virtual void EndTutorial() = 0;
    // The heal button's rectangle, for the pointing finger.
    virtual engine::RectTransform* ButtonRect() = 0;

protected:
    IMenuHpWidget() = default;
    IMenuHpWidget(const IMenuHpWidget&) = default;
    IMenuHpWidget& operator=(const IMenuHpWidget&) = default;
};

} // namespace Game::Menus
