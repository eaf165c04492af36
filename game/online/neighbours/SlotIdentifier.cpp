/*
 * Writes a fleet slot as text; a slot left at its defaults gives "Friendly_-1_-1".
 */
#include "game/online/neighbours/SlotIdentifier.h"

namespace Game::Online {

std::string SlotIdentifier::ToString() const {
    // Every value other than Enemy reads as Friendly.
    const char* faction = Faction == FactionType::Enemy ? "Enemy" : "Friendly";
    return std::string(faction) + "_" + std::to_string(LaneIndex) + "_" + std::to_string(PositionIndex);
}

} // namespace Game::Online
