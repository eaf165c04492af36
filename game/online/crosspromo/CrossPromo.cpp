#include "game/online/crosspromo/CrossPromo.h"

namespace Pellan::Utils::PellanKeltaIntegration {
namespace {
int gamesPlayedSinceLastCrossPromo = 0;
}

void CrossPromo::CountGamesStarted() {
    ++gamesPlayedSinceLastCrossPromo;
}

int CrossPromo::GamesPlayedSinceLastCrossPromo() {
    return gamesPlayedSinceLastCrossPromo;
}

void CrossPromo::Reset() {
    gamesPlayedSinceLastCrossPromo = 0;
}

} // namespace Pellan::Utils::PellanKeltaIntegration
