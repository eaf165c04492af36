/*
 * Gives all lenders of one main loop the same lending state by keeping it as a service of that
 * loop; without a current loop there is none.
 */
#include "game/battle/player/attributes/ExtraAmmunitionLendingState.h"

namespace Game::Player {

namespace {
constexpr size_t TableCapacity = 32;
}

ExtraAmmunitionLendingState::ExtraAmmunitionLendingState(kit::MainLoop& loop)
    : ExtraAmmunitionCounts(TableCapacity), IdToAmmunitionData(TableCapacity) {
    static_cast<void>(loop);
}

ExtraAmmunitionLendingState* ExtraAmmunitionLendingState::Current() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    return loop != nullptr ? &loop->Service<ExtraAmmunitionLendingState>() : nullptr;
}

} // namespace Game::Player
