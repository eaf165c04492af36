#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/data/config/sections/ui/SensitivityType.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Game::Menus {

// One aim sensitivity's button of the settings: a tap names its sensitivity,
// and it shows whether it is the one chosen.
class SensitivitySettingButton : public engine::MonoBehaviour {
public:
    using SensitivityType = Pellan::PellanKeltaIntegration::Load::SensitivityType;

    std::vector<engine::Ref<engine::GameObject>> _activeStateObjects;
    std::vector<engine::Ref<engine::GameObject>> _deactiveStateObjects;
    engine::Ref<engine::Button> _button;
    SensitivityType _type = SensitivityType::Low;
    // Set by the view that owns the buttons.
    std::function<void(SensitivityType)> OnSelected;

    SensitivityType Type() const { return _type; }
    void UpdateState(SensitivityType selected);

protected:
    void Awake() override;
    void OnDestroy() override { _click->Dispose(); }

private:
    engine::Transient<kit::Disposable> _click;
};

} // namespace Game::Menus
