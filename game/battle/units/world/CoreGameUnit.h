#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/scene/Ref.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/units/types/UnitBehaviour.h"
#include "game/battle/units/types/UnitNavigationSpace.h"
#include "game/battle/units/types/UnitProperties.h"
#include "game/battle/units/world/UnitToEcs.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Units {

class CoreGameUnit;
class IEnemyGunsController;

// What a behaviour change passes on: the unit and the behaviour it had.
struct BehaviourTypeChange {
    CoreGameUnit* Unit = nullptr;
    UnitBehaviour Previous = UnitBehaviour::Enemy;
};

// The one component every battle unit's root carries: what kind of unit it
// is, whose side it is on, how it moves, and its colliders. The model's
// authored values stand in its template; level spawning sets the route and
// the speed.
class CoreGameUnit : public UnitToEcs, public virtual Weapons::IHaveColliders {
public:
    CoreGameUnit() = default;
    CoreGameUnit(const CoreGameUnit& other);
    ~CoreGameUnit() override;

    engine::Transform* Transform() const override;
    engine::GameObject* SceneObject() const override;
    const std::vector<engine::Collider*>& Colliders() const override;
    // The model's colliders, in their order (the template builder sets them).
    void SetColliders(std::vector<engine::Collider*> colliders);

    ::Game::UnitType UnitType() const { return _unitType; }
    UnitBehaviour GetUnitBehaviour() const { return _unitBehaviour; }
    // A change (only a change) calls OnUnitBehaviourChanged, then raises
    // OnBehaviourTypeChanged with the previous value.
    void SetUnitBehaviour(UnitBehaviour behaviour);
    UnitNavigationSpace NavigationSpace() const { return _navigationSpace; }
    bool IsLandingSpot() const { return _isLandingSpot; }

    // Authoring, for the template builders.
    void SetAuthoredValues(::Game::UnitType type, UnitBehaviour behaviour, UnitNavigationSpace space,
                           bool isLandingSpot);

    UnitProperties GetProperties();
    // Whether the unit can hurt the player. Found out lazily: a unit with an
    // enemy guns controller is damaging while shoot-back is on; once true it
    // stays true without looking again.
    bool GetIfTheShipIsDamaging();
    // True outside the running game (no configuration exists); in the game
    // only while the configuration has started and shoot-back is on.
    static bool IsShootBackFeatureActive();

    bool IsDamaging = false;
    Core::ObservableEvent<BehaviourTypeChange>& OnBehaviourTypeChanged() { return *_onBehaviourTypeChanged; }
    // Raised once, when the engine destroys the unit's component (its object
    // going, at a despawn or the level's teardown), so that whoever keeps the
    // unit by pointer lets it go.
    Core::ObservableEvent<CoreGameUnit*>& OnUnitDestroyed() { return *_onUnitDestroyed; }
    // The route in world coordinates, from the level record.
    std::vector<engine::Vector3> MovePoints;
    float SpeedMultiplier = 1.0f;

protected:
    virtual void OnUnitBehaviourChanged() {}
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Collider>> _colliders;
    // Read back through Colliders(); rebuilt from the refs when asked.
    mutable std::vector<engine::Collider*> _colliderView;
    ::Game::UnitType _unitType = ::Game::UnitType::None;
    UnitBehaviour _unitBehaviour = UnitBehaviour::Enemy;
    UnitNavigationSpace _navigationSpace = UnitNavigationSpace::Naval;
    engine::Ref<IEnemyGunsController> _gunsController;
    engine::Transient<Core::ObservableEvent<BehaviourTypeChange>> _onBehaviourTypeChanged;
    engine::Transient<Core::ObservableEvent<CoreGameUnit*>> _onUnitDestroyed;
    bool _isLandingSpot = false;
};

} // namespace Game::Units
