#pragma once

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/hud/standins/StandInNotices.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"

namespace Game::Core::UI {

// A screen that stands in for the battle screen behind `TInterface` until the
// real one is built: a panel that shows nothing, takes any properties, and
// says once per engine that it is a stand-in when it first opens. The
// battle's flow opens, closes and calls it as it will the real screen; each
// real screen replaces its stand-in in StandInScreens.
template <class TInterface>
class StandInScreen : public Lumarth::UIFramework::UIScreen<>, public TInterface {
public:
    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::Panel;
    }
    bool ShowBackground() const override { return false; }

protected:
    void OnOpening() override {
        gameObject()->engine().Service<StandInNotices>().Opened(
            Lumarth::UIFramework::ScreenTypeSimpleName(typeid(TInterface)));
    }
};

} // namespace Game::Core::UI
