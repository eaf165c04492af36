#include "game/online/crosspromo/CrossPromo.h"

namespace Pellan::Utils::PellanKeltaIntegration {
namespace {
int gamesPlayedSinceLastCrossPromo = 0;
bool shown = false;
} // namespace

void CrossPromo::CountGamesStarted() {
    ++gamesPlayedSinceLastCrossPromo;
}

int CrossPromo::GamesPlayedSinceLastCrossPromo() {
    return gamesPlayedSinceLastCrossPromo;
}

void CrossPromo::Show() {
    shown = true;
}

void CrossPromo::Hide() {
    shown = false;
}

bool CrossPromo::IsShown() {
    return shown;
}

void CrossPromo::Reset() {
    gamesPlayedSinceLastCrossPromo = 0;
    shown = false;
}

} // namespace Pellan::Utils::PellanKeltaIntegration
