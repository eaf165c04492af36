#pragma once

#include <functional>

#include "game/core/ui/types/IScreen.h"

class MissionHealthBarView;
namespace engine {
class GameObject;
}
namespace Game::Core::UI {
class CompassView;
}

namespace Game::Core::UI {

// The battle HUD, opened by the mission flow for every level: what the
// battle asks of it.
class IBattleUi : public virtual Lumarth::UIFramework::IScreen {
public:
    // Hides the player's health bar while the loss screen is up.
    virtual void OnHideWhenLoseScreenShowing() = 0;
    // Shows the skip hint; the next press on the panel runs `callback`.
    virtual void ShowSkip(std::function<void()> callback) = 0;
    virtual ::Game::Core::UI::CompassView* CompassView() const = 0;
    virtual ::MissionHealthBarView* PlayerHealthBar() const = 0;
    // Shows or hides the player's health bar, for callers below the HUD that
    // cannot name the bar's class; a HUD without a bar does nothing.
    virtual void SetPlayerHealthBarVisibility(bool visible) { static_cast<void>(visible); }
    // The skip-level button's object; the abilities show and hide it.
    virtual engine::GameObject* SkipLevelButtonObject() const = 0;
    virtual void SetSkipLevelButtonObject(engine::GameObject* button) = 0;
    virtual void SetVisibility(bool isShowing) = 0;
    // Shows or hides the HUD's parts one by one; the canvas stays.
    virtual void SetVisibilityPerObject(bool visible) = 0;
    // The remaining-target counter.
    virtual void SetTargetsCount(int count, bool playAnim) = 0;

protected:
    IBattleUi() = default;
};

} // namespace Game::Core::UI
