/*
 * Keeps the stripe, the master volume and the player's saved setting in step with one mute flag.
 * Start and OnClick both go through SetSoundsState, the one place that changes them together.
 */
#include "game/menus/common/SoundsButton.h"

#include "engine/device/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"

namespace Game::Menus {

void SoundsButton::Start() {
    State& state = *_state;
    Data::DataManager* data = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, data)) {
        state.settingsData = data->Find<Data::SettingsData>();
    }
    // Without settings the switch still works, but SetSoundsState then has nowhere to store the
    // choice.
    if (!state.settingsData) {
        kit::Log::Error("SoundsButton found no player settings: the mute switch works for this run only");
    }
    // The saved choice wins over _soundsActive, which counts only when no settings were found.
    // Applying it also marks the settings dirty, even when nothing changed.
    SetSoundsState(state.settingsData ? state.settingsData->SoundsEnabled : _soundsActive);
    if (engine::Button* button = _btn.Get()) {
        state.click = button->onClick.Subscribe([this] { OnClick(); });
    }
}

void SoundsButton::SetSoundsState(bool active) {
    _soundsActive = active;
    if (engine::GameObject* stripe = _stripe.Get()) {
        stripe->SetActive(!active);
    }
    engine::AudioListener::SetVolume(active ? 1.0f : 0.0f);
    if (Data::SettingsData* settings = _state->settingsData) {
        settings->SoundsEnabled = active;
        settings->SetDirty();
    }
}

void SoundsButton::OnClick() {
    SetSoundsState(!_soundsActive);
}

} // namespace Game::Menus
