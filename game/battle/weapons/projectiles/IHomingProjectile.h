#pragma once

namespace engine {
class Transform;
}

namespace Game::Weapons {

// A projectile that steers itself at a target once its straight first
// stretch is behind it. Whoever handles the shot's fired signal hands it the
// target right after the launch: the HUD the player's locked target, an
// enemy launcher the player's vehicle. Only projectiles implement it, so a
// handler finds it on an IProjectile by a cast. Called inside the fired
// signal's dispatch, once per shot.
class IHomingProjectile {
public:
    virtual ~IHomingProjectile() = default;
    // Measures the target once and picks the point to steer at; a null
    // target leaves the projectile flying straight.
    virtual void SetTarget(engine::Transform* target) = 0;

protected:
    IHomingProjectile() = default;
    IHomingProjectile(const IHomingProjectile&) = default;
    IHomingProjectile& operator=(const IHomingProjectile&) = default;
};

} // namespace Game::Weapons
