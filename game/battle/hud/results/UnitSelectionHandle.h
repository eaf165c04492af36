#pragma once

#include <map>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/hud/results/SelectableObject.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine
namespace Game::Units {
class CoreGameUnit;
}
namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Core::UI {

// The unit selection's marker over one unit: its picture and colour by the
// unit's type, and the unit's health, which starts at the unit's full health
// and follows every change of that unit's health.
class UnitSelectionHandle : public SelectableObject {
public:
    struct TargetImageSetupData {
        engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
        engine::Ref<engine::Sprite> Sprite;
    };

    // Editor fields.
    engine::Ref<engine::Text> _hpText;
    engine::Ref<engine::Image> targetImage;
    TargetImageSetupData defaultSetup;
    std::map<::Game::UnitType, TargetImageSetupData> unitTargetImages;

    void Inject(kit::DiContainer& container);

    void SetUnit(Units::CoreGameUnit* unit);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct State {
        kit::SignalBus* signalBus = nullptr;
        Weapons::IHaveHealthPoints* unit = nullptr;
        kit::Disposable unitHpStreamHandle;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
