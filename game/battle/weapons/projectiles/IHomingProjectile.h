#pragma once

namespace engine {
class Transform;
}

namespace Game::Weapons {

// A projectile that steers itself at a target handed to it right after its
// launch (the player's homing torpedo gets the HUD's locked ship). Called
// inside the fired signal's dispatch, once per shot.
class IHomingProjectile {
public:
    virtual ~IHomingProjectile() = default;
    virtual void SetTarget(engine::Transform* target) = 0;

protected:
    IHomingProjectile() = default;
    IHomingProjectile(const IHomingProjectile&) = default;
    IHomingProjectile& operator=(const IHomingProjectile&) = default;
};

} // namespace Game::Weapons
