#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Game::Data {
class SettingsData;
}

namespace Game::Menus {

// A stand-alone mute switch: a stripe across it while muted. The choice is
// the player's setting (SettingsData), so the settings' sound switch shows
// it too, and it sets the game's master volume.
class SoundsButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::GameObject> _stripe;
    bool _soundsActive = true;

    void SetSoundsState(bool active);
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override { _state->click.Dispose(); }

private:
    struct State {
        Data::SettingsData* settingsData = nullptr;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
