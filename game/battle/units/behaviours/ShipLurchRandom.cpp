/*
 * Turns the session's seed into the generator's own, at construction and on Reseed alike, so equal
 * session seeds replay equal draws.
 */
#include "game/battle/units/behaviours/ShipLurchRandom.h"

#include "engine/device/ApplicationService.h"

namespace Game::Units {

ShipLurchRandom::ShipLurchRandom(kit::MainLoop& loop)
    : _random(SeedFor(loop.Service<engine::ApplicationService>().Settings().randomSeed)) {}

void ShipLurchRandom::Reseed(uint32_t sessionSeed) {
    _random.InitState(SeedFor(sessionSeed));
}

// Multiplication binds before the xor, so session seed 0 gives 0x4C757263.
int32_t ShipLurchRandom::SeedFor(uint32_t sessionSeed) {
    // A fixed odd multiplier spreads neighbouring seeds apart.
    return static_cast<int32_t>(sessionSeed * 2654435761u ^ 0x4C757263u);
}

} // namespace Game::Units
