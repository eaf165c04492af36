/*
 * Lets the player pick a joystick sensitivity and keeps the choice in the player's settings. Build
 * makes the row and its buttons while the row is inactive, then activates it, and Awake finds the
 * settings and hooks itself to the buttons. From then on a tap writes the settings first, and
 * UpdateView marks the buttons from what is stored, so the marks follow the data and not the tap.
 */
#include "game/menus/main/SensitivitySettingView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/main/SensitivitySettingButton.h"
#include "kit/core/Log.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::SensitivityConfig;
using Pellan::PellanKeltaIntegration::Load::SensitivityType;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

bool ShowSensitivitySettings() {
    ConfigManager* config = ConfigManager::Instance();
    // Until the configuration has finished loading, the default of a freshly made
    // SensitivityConfig decides.
    if (!config || !config->InitFinished()) {
        return SensitivityConfig().ShowSensitivitySettings;
    }
    return config->Get<SensitivityConfig>().ShowSensitivitySettings;
}

} // namespace

void SensitivitySettingView::Awake() {
    // Leaving here means no settings are looked up and no callbacks are set, so _settings stays
    // null and a later UpdateView does nothing.
    if (!ShowSensitivitySettings()) {
        gameObject()->SetActive(false);
        return;
    }
    if (Data::DataManager* data = FindMenuService<Data::DataManager>()) {
        _settings = data->Find<Data::SettingsData>();
    }
    if (!_settings) {
        kit::Log::Error("SensitivitySettingView found no player settings: the sensitivity cannot be chosen");
    }
    for (const engine::Ref<SensitivitySettingButton>& entry : _buttons) {
        if (SensitivitySettingButton* button = entry.Get()) {
            button->OnSelected = [this](SensitivityType type) {
                // Without settings the tap stores nothing, and UpdateView returns at once, so the
                // marks stay as they were.
                if (_settings) {
                    _settings->JoystickSensitivity = type;
                    _settings->SetDirty();
                }
                UpdateView();
            };
        }
    }
    UpdateView();
}

void SensitivitySettingView::UpdateView() {
    if (!_settings) {
        return;
    }
    // Each button gets the stored value and compares it with its own, so choosing one also clears
    // the one chosen before.
    for (const engine::Ref<SensitivitySettingButton>& entry : _buttons) {
        if (SensitivitySettingButton* button = entry.Get()) {
            button->UpdateState(_settings->JoystickSensitivity);
        }
    }
}

SensitivitySettingView* SensitivitySettingView::Build(engine::RectTransform* parent, float y) {
    engine::RectTransform* row = engine::UiFactory::CreateRect("SensitivitySettingView", parent);
    row->SetSizeDelta(engine::Vector2(840.0f, 100.0f));
    row->SetAnchoredPosition(engine::Vector2(0.0f, y));
    // Set up before it wakes: its Awake reads the buttons.
    row->gameObject()->SetActive(false);
    auto* view = row->gameObject()->AddComponent<SensitivitySettingView>();
    const SensitivityType kinds[] = {SensitivityType::Low, SensitivityType::Mid, SensitivityType::High};
    constexpr float Width = 260.0f;
    // Three buttons of 260 with gaps of 20 are centred on the row: x runs -280, 0, 280, and
    // together they take 820 of its 840.
    float x = -(Width + 20.0f);
    for (SensitivityType kind : kinds) {
        // The number in the name is the enum's own value, so renumbering SensitivityType renames
        // the objects and their captions.
        const std::string name = "Sensitivity" + std::to_string(static_cast<int>(kind));
        engine::Button* tap = engine::UiFactory::CreateButton(name, row, name);
        tap->rectTransform()->SetSizeDelta(engine::Vector2(Width, 90.0f));
        tap->rectTransform()->SetAnchoredPosition(engine::Vector2(x, 0.0f));
        x += Width + 20.0f;
        auto* button = tap->gameObject()->AddComponent<SensitivitySettingButton>();
        button->_button = tap;
        button->_type = kind;
        button->_activeStateObjects.emplace_back(
            engine::UiFactory::CreateRect("_selected", tap->rectTransform())->gameObject());
        button->_deactiveStateObjects.emplace_back(
            engine::UiFactory::CreateRect("_idle", tap->rectTransform())->gameObject());
        view->_buttons.emplace_back(button);
    }
    // All the buttons must be in _buttons by now, because Awake goes through that list once to set
    // their callbacks.
    row->gameObject()->SetActive(true);
    return view;
}

} // namespace Game::Menus
