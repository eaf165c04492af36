#pragma once

#include <cstdint>

namespace Game::Core {

// Which parts of a followed transform an effect copies every frame.
enum class ParticleAttachmentType : int32_t { None = 0, P = 1, R = 2, S = 3, PR = 4, PS = 5, RS = 6, All = 7 };

// How a live effect ends: by its owner (None), once its particles are gone
// (ParticleDepletion, the default) or after a life time (Timer).
enum class ParticleDespawnType : int32_t { None = 0, ParticleDepletion = 1, Timer = 2 };

} // namespace Game::Core
