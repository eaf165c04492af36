#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/services/quality/QualitySettingType.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Game::Menus {

// One quality level's button of the settings' quality row: a click names
// its level, and the row shows which level is chosen.
class QualitySettingButton : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _activeStateObjects;
    std::vector<engine::Ref<engine::GameObject>> _deactiveStateObjects;
    engine::Ref<engine::Button> _button;
    Core::QualitySettingType _type = Core::QualitySettingType::VeryLow;
    // Set by the row that owns the buttons.
    std::function<void(Core::QualitySettingType)> OnSelected;

    void UpdateState(Core::QualitySettingType selected);

protected:
    void Awake() override;
    void OnDestroy() override { _click->Dispose(); }

private:
    engine::Transient<kit::Disposable> _click;
};

} // namespace Game::Menus
