/*
 * Describes the container by name and base alone, so no flag becomes a stored field.
 */
#include "game/data/player/TransientData.h"

#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void TransientData::Describe(kit::TypeBuilder<TransientData>& t) {
    t.Name("Game.Data.TransientData").Base<DataContainer>();
}

} // namespace Game::Data
