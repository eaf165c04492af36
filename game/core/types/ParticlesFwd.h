#pragma once

// Forward declarations of the vocabulary in game/core/types, for headers that only name its types.

namespace Game::Core {

class ProjectileParticleData;
class ProjectileParticleDataContainer;
class ProjectileParticleOverrideData;

} // namespace Game::Core
