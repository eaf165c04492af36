#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}
namespace Game::Core {
class IQualitySettingsHandler;
}

namespace Game::Menus {

class QualitySettingButton;

// The settings' row of graphics quality levels: a tap applies its level, and
// the row marks the level in use (the device default counts as the highest).
class QualitySettingsView : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<QualitySettingButton>> _buttons;

    // The row as the settings popup lays it out, one button per level.
    static QualitySettingsView* Build(engine::RectTransform* parent, float y);
    void UpdateView();

protected:
    void Start() override;

private:
    Core::IQualitySettingsHandler* _handler = nullptr;
};

} // namespace Game::Menus
