#pragma once

namespace Game::Weapons {

// A machine-gun round as the layers below the weapons see it: a ship reacts
// to a kill by one with its chain explosions, and cannot name `Bullet`
// itself. Shells are rounds too. No members.
class IBullet {
public:
    virtual ~IBullet() = default;

protected:
    IBullet() = default;
    IBullet(const IBullet&) = default;
    IBullet& operator=(const IBullet&) = default;
};

} // namespace Game::Weapons
