/*
 * Turns a model and a level's entry for it into a live, registered unit, or returns null when no
 * usable copy can be made. Inject comes before Create if the copy is to be injected and
 * registered; without it, Create still returns a plain, unregistered copy.
 */
#include "game/battle/units/kinds/UnitsFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/containers/SceneInjector.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Units {

void UnitsFactory::Inject(kit::DiContainer& container) {
    _container = &container;
    // Stays null when the container has no registry, and Create then skips the registration.
    _unitContainer = container.TryResolve<UnitsContainer>();
}

CoreGameUnit* UnitsFactory::Create(const engine::GameObject* model, const LevelUnitConfig& unitConfig, float speedMul) {
    if (!model) {
        kit::Log::Error("A level unit has no model to be built from; it is left out");
        return nullptr;
    }
    engine::GameObject* copy =
        _container ? Core::SceneInjector::InstantiatePrefab(*_container, model) : engine::Object::Instantiate(model);
    if (!copy) {
        return nullptr;
    }
    auto* unit = copy->GetComponent<CoreGameUnit>();
    if (!unit) {
        kit::Log::Error("The unit model " + model->name() + " has no CoreGameUnit; the unit is left out");
        // The copy already exists at this point, so it has to be destroyed or it would stay in the
        // scene without an owner.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    unit->SpeedMultiplier = speedMul;
    copy->SetActive(false);
    unit->MovePoints = unitConfig.MovePoints;
    unitConfig.TransformData.ApplyTo(*copy->transform());
    // Before its first frame, when its movement choice reads it.
    if (auto* plane = dynamic_cast<PlaneGameUnit*>(unit)) {
        plane->UseNewMovementSystem = unitConfig.UseNewPlaneMovementSystem;
    }
    // Only static units (mountains, icebergs, ports) are sized by the level.
    if (unit->NavigationSpace() != UnitNavigationSpace::Static) {
        // Comes after the placement, so the model's own scale is the one that lasts.
        copy->transform()->SetLocalScale(model->transform()->localScale());
    }
    copy->SetActive(true);
    // Planes fly on their own layer, which the flak shell's fuse looks for.
    copy->SetLayer(unit->NavigationSpace() == UnitNavigationSpace::Aerial ? Core::PhysicsLayers::Plane
                                                                          : Core::PhysicsLayers::Ship);
    // Registration is last because a fresh spawn raises the spawned event: its handlers meet a
    // unit that is placed, switched on and on its final layer.
    if (_unitContainer) {
        _unitContainer->UpdateContainer(unit, true, true);
    }
    return unit;
}

} // namespace Game::Units
