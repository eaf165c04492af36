#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
} // namespace engine
namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
}

namespace Game::Menus {

class HintView;

// A menu button that leads to a section of the game and can be locked. A
// locked button looks dimmed and grey, and a tap on it toggles its hint with
// the unlock condition instead of opening the section.
class GoToSectionButton : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::Button> _button;
    engine::Ref<HintView> _lockedHint;
    engine::Ref<engine::CanvasGroup> _alphaGroup;
    float _lockedAlphaValue = 0.5f;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Sprite> _lockedBackground;
    engine::Ref<engine::Sprite> _defaultBackground;
    // The grey look, on while locked.
    std::vector<engine::Ref<engine::Behaviour>> _grayscales;
    std::vector<engine::Ref<engine::GameObject>> _lockedVisuals;
    std::vector<engine::Ref<engine::GameObject>> _unlockedVisuals;
    // Shown for a league requirement only; the others for every other one.
    std::vector<engine::Ref<engine::GameObject>> _leagueIcons;
    std::vector<engine::Ref<engine::GameObject>> _nonLeagueVisuals;

    std::function<void()> OnUnlockedSelect;
    std::function<void()> OnLockedSelect;

    void SetLockedState(bool locked);
    void SetLockedInfo(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement);
    // Hides the locked hint.
    void OnClosing();
    bool IsLocked() const { return _state->isLocked; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTap();
    void ToggleHint();

    struct State {
        bool isLocked = false;
        bool defaultBackgroundTaken = false;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
