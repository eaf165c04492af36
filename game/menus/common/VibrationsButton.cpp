/*
 * Keeps the stripe, the device's haptics and the player's setting in step with one flag. Start
 * finds the settings and applies the stored value, and each click flips the flag through the same
 * SetHapticsState.
 */
#include "game/menus/common/VibrationsButton.h"

#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "kit/core/Log.h"

namespace Game::Menus {

void VibrationsButton::Start() {
    State& state = *_state;
    Data::DataManager* data = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, data)) {
        state.settingsData = data->Find<Data::SettingsData>();
    }
    if (!state.settingsData) {
        kit::Log::Error("VibrationsButton found no player settings: the haptics switch works for this run only");
    }
    // Without settings the field's own value decides, so stripe and device still begin in
    // agreement.
    SetHapticsState(state.settingsData ? state.settingsData->HapticsEnabled : _feedbacksActive);
    if (engine::Button* button = _btn.Get()) {
        state.click = button->onClick.Subscribe([this] { OnClick(); });
    }
}

void VibrationsButton::SetHapticsState(bool active) {
    _feedbacksActive = active;
    if (engine::GameObject* stripe = _stripe.Get()) {
        stripe->SetActive(!active);
    }
    // The feedback players ask the device, so one switch serves both.
    engine::Haptics::SetHapticsActive(active);
    // Null when Start found no settings; the switch then still works but nothing is stored.
    if (Data::SettingsData* settings = _state->settingsData) {
        settings->HapticsEnabled = active;
        settings->SetDirty();
    }
}

void VibrationsButton::OnClick() {
    SetHapticsState(!_feedbacksActive);
}

} // namespace Game::Menus
