#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine

namespace Game::Menus {

// A settings button whose panel folds out sideways, its entries popping in
// one after another, and folds back in on the next click. A click during
// the animation finishes it at once and plays the other way.
class SettingsButton : public engine::MonoBehaviour {
public:
    static constexpr float EntrySeconds = 0.05f;
    static constexpr float PanelFadeInSeconds = 0.05f;
    static constexpr float PanelSeconds = 0.15f;

    engine::Ref<engine::Image> _panel;
    float _maxAlpha = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> _buttons;
    engine::Ref<engine::Button> _settingsButton;

    void OnClick();
    bool IsOpen() const { return _state->openPanel; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BuildOpening(kit::Sequence& seq);
    void BuildClosing(kit::Sequence& seq);

    struct State {
        bool openPanel = false;
        kit::Sequence seq;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
