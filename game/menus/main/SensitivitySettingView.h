#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}
namespace Game::Data {
class SettingsData;
}

namespace Game::Menus {

class SensitivitySettingButton;

// The settings' row of aim sensitivities, when the configuration shows the
// choice: a tap stores its sensitivity, and the row marks the stored one.
// Hidden otherwise, and the stored sensitivity is left alone.
class SensitivitySettingView : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<SensitivitySettingButton>> _buttons;

    // The row as the settings popup lays it out, one button per sensitivity.
    static SensitivitySettingView* Build(engine::RectTransform* parent, float y);
    void UpdateView();

protected:
    void Awake() override;

private:
    Data::SettingsData* _settings = nullptr;
};

} // namespace Game::Menus
