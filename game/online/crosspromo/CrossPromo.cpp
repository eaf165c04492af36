/*
 * Keeps a count of started games and a banner flag in file-level variables, so all callers in the
 * process share one state.
 */
#include "game/online/crosspromo/CrossPromo.h"

#include "game/core/util/StandInLog.h"

namespace Pellan::Utils::PellanKeltaIntegration {
namespace {
// Show and Hide leave this count alone; only Reset puts it back to zero.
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
    Game::Core::StandInLog::Once("CrossPromo",
                                 "CrossPromo is a stand-in: the promotion's banner is only marked as shown");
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
