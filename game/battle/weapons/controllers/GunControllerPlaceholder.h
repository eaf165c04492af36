#pragma once

#include <map>
#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/weapons/aim/RotationConstraint.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/util/scene/INeedEditorInitialization.h"

namespace Game {
class VirtualCamera;
}

namespace Game::Weapons {

class GunBlueprint;
class IGunController;

// An authored mount of one gun on a vehicle or in a display: which gun, the
// camera that looks along it, and where it may be used. The gun systems of a
// mission build their controllers themselves; this is for mounts that carry
// their gun in the scene.
class GunControllerPlaceholder : public engine::MonoBehaviour, public Core::INeedEditorInitialization {
public:
    Game::LevelEnvironmentType availableEnvironments = Game::LevelEnvironmentType::Regular;
    Game::LevelType availableLevelTypes = Game::LevelType::Regular;
    // Authored per view (first person or not) and environment; nothing reads them.
    std::map<bool, std::map<Game::LevelEnvironmentType, RotationConstraint>> gunRotationConstraints;
    std::map<bool, engine::Vector3> gunPositions;
    std::map<bool, engine::Vector3> cameraPositions;
    std::shared_ptr<GunBlueprint> gunBp;
    engine::Ref<Game::VirtualCamera> Camera;
    bool ShouldPlayerBodyBeVisible = false;

    GunBlueprint* TargetGunBp() const { return gunBp.get(); }

    // Spawns the gun for `requestor` under `parent` (the placeholder without
    // one), hangs the camera under it and hands both over in a controller;
    // null when no gun came.
    std::unique_ptr<IGunController> ReturnInstance(const OwnerRef& requestor, engine::Transform* parent);

    // The first virtual camera among the children, inactive ones included.
    void EditorInitialization() override;
};

} // namespace Game::Weapons
