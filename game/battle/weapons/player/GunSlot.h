#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/aim/RotationConstraint.h"
#include "game/battle/weapons/guns/GunCategory.h"
#include "game/core/util/scene/TransformData.h"

namespace Game {
class VirtualCamera;
}

namespace Game::Weapons {
class IGun;
}

namespace Game::Player {

// A mounting point on the vehicle's model for one gun of a category, with
// the first-person camera of that mount and the aim limits used when the
// camera shows the gun from the vehicle. The camera follows a target object
// that sits under the slot, or under the gun while one is mounted, so it
// turns with the gun; while the slot is switched off the camera stands where
// the target last was.
class GunSlot : public engine::MonoBehaviour {
public:
    // Template data.
    Weapons::GunCategory category = Weapons::GunCategory::Launcher;
    engine::Ref<Game::VirtualCamera> camera;
    // Either may be left out; the aim then takes the other one.
    std::optional<Weapons::RotationConstraint> regularRotationConstraint;
    std::optional<Weapons::RotationConstraint> underwaterRotationConstraint;

    Weapons::GunCategory Category() const { return category; }
    Game::VirtualCamera* Camera() const { return camera.Get(); }
    const std::optional<Weapons::RotationConstraint>& RegularRotationConstraint() const {
        return regularRotationConstraint;
    }
    const std::optional<Weapons::RotationConstraint>& UnderwaterRotationConstraint() const {
        return underwaterRotationConstraint;
    }
    Weapons::IGun* OccupyingGun() const { return _occupyingGun->Get(); }
    bool IsOccupied() const { return OccupyingGun() != nullptr; }
    // The object the slot's camera follows; made at creation.
    engine::Transform* CameraFollowTarget() const { return _cameraFollowTarget->Get(); }

    // Mounts the gun (its transform under the slot, at the slot's place) and
    // hands back the gun it replaces; no gun changes nothing.
    void InsertGun(Weapons::IGun* gun);
    void InsertGun(Weapons::IGun* gun, Weapons::IGun*& ejectedGun);
    void EjectCurrent();
    void EjectCurrent(Weapons::IGun*& ejectedGun);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceFollowTarget();

    engine::Transient<engine::Ref<Weapons::IGun>> _occupyingGun;
    engine::Transient<engine::Ref<engine::Transform>> _cameraFollowTarget;
    // The camera's local position and rotation as the template has them.
    engine::Transient<Util::Helpers::TransformData> _cameraDefaultPosition;
};

} // namespace Game::Player
