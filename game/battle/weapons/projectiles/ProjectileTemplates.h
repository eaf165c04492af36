#pragma once

#include <string>

namespace engine {
class PrefabRegistry;
}

namespace Game::Weapons {

// The projectile templates a blueprint file names ("Projectiles/<identifier>"):
// code that lays out the body, its collider with the contact detector, the
// projectile component with its authored values (strategy name, deflection
// chance) and its hit effects. Registered on first use.
class ProjectileTemplates {
public:
    // Every shipped one.
    static void Register(engine::PrefabRegistry& prefabs);
    // The named one, when it is ours; whether it was.
    static bool Register(engine::PrefabRegistry& prefabs, const std::string& templateName);
};

} // namespace Game::Weapons
