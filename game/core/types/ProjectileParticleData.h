#pragma once

#include <string>
#include <vector>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Core {

// Which effects a projectile uses in one level environment.
class ProjectileParticleData {
public:
    LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;
    // Played, following the projectile, when it spawns.
    std::vector<std::string> TrailParticleTypes;
    // Played while the kill camera shows the projectile.
    std::vector<std::string> CinematicTrailParticleTypes;
    // Extra trails, in tier order, one more per quarter of the torpedo-speed range.
    std::vector<std::string> TrailParticleTierTypes;
    // Played where it hits or is destroyed.
    std::vector<std::string> CollisionParticleTypes;
    // ...and also these for the player's while the kill camera is on.
    std::vector<std::string> CinematicCollisionParticleTypes;
    std::vector<std::string> PrecisionShotParticleTypes;

    // The editors' choice list of every template id is the container's
    // (ParticleContainer::GetParticleIds): a record reads no service.

    static void Describe(kit::TypeBuilder<ProjectileParticleData>& type);
};

} // namespace Game::Core
