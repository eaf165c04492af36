#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Game {
class MissionManager;
}
namespace Game::Weapons {
class IHaveHealthPoints;
}

namespace Game::Units {

// A unit model's two looks: the intact one while the watched health lives,
// the damaged one once it is depleted. The look is first set once the
// mission is under way (a unit's health is only final then).
class DamageViewHandler : public engine::MonoBehaviour {
public:
    // Asset fields.
    engine::Ref<engine::GameObject> _targetObject;
    engine::Ref<engine::GameObject> _normalView;
    engine::Ref<engine::GameObject> _damagedView;

    void SetState(bool isDestroyed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    kit::Task<> SetStateOnceOngoing();

    struct State {
        MissionManager* missionManager = nullptr;
        Weapons::IHaveHealthPoints* target = nullptr;
        kit::Disposable depleted;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Units
