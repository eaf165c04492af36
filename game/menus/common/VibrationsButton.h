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

// The haptics switch: a stripe across it while haptics are off. The choice
// is the player's setting (SettingsData), and it goes straight to the
// device's haptics, so every feedback player follows it.
class VibrationsButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::GameObject> _stripe;
    bool _feedbacksActive = true;

    void SetHapticsState(bool active);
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
