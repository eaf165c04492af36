/*
 * Gives the lose reasons their reflected names.
 */
#include "game/battle/flow/types/LoseType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<LoseType>& e) {
    e.Name("Game.LoseType");
    // All is a plain value, 4, and not a union of the others, so an equality test does not make it
    // match them.
    e.Values({{LoseType::None, "None"},
              {LoseType::TorpedoFinished, "TorpedoFinished"},
              {LoseType::FriendlyShipHit, "FriendlyShipHit"},
              {LoseType::NoHealthPoints, "NoHealthPoints"},
              {LoseType::All, "All"}});
}

} // namespace Game
