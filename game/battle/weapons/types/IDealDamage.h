#pragma once

namespace Game::Weapons {

// Carried by everything that deals damage (projectiles, enemy guns, rams,
// icebergs); no members.
class IDealDamage {
public:
    virtual ~IDealDamage() = default;

protected:
    IDealDamage() = default;
    IDealDamage(const IDealDamage&) = default;
    IDealDamage& operator=(const IDealDamage&) = default;
};

} // namespace Game::Weapons
