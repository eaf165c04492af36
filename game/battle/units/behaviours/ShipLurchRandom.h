#pragma once

#include <cstdint>

#include "kit/core/MainLoop.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Units {

// The draws of the ships' hit lurch and sinking, one generator per engine,
// started from the session's seed (ApplicationSettings::randomSeed). The
// lurch never touches the engine's shared generator: reseeding that one
// from a clock would make every seeded run differ from the last and shift
// every other draw of the game.
class ShipLurchRandom final : public kit::LoopService {
public:
    explicit ShipLurchRandom(kit::MainLoop& loop);

    kit::EngineRandom& Generator() { return _random; }
    // Starts the sequence again as a session of this seed does.
    void Reseed(uint32_t sessionSeed);
    // The generator's own seed for a session's: derived, so that it does not
    // repeat the shared generator's sequence when both start from one number.
    static int32_t SeedFor(uint32_t sessionSeed);

private:
    kit::EngineRandom _random;
};

} // namespace Game::Units
