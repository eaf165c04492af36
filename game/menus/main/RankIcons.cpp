/*
 * Finds a rank's icon name by index and ties the list to its JSON field.
 */
#include "game/menus/main/RankIcons.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Menus {

std::string RankIcons::GetRankIcon(int index) const {
    if (rankRankIcon.empty()) {
        return {};
    }
    // The sign is checked before the cast, which would turn -1 into a huge index.
    if (index >= 0 && static_cast<size_t>(index) < rankRankIcon.size()) {
        return rankRankIcon[static_cast<size_t>(index)];
    }
    return rankRankIcon.front();
}

void RankIcons::Describe(kit::TypeBuilder<RankIcons>& type) {
    type.Name("Game.Menus.RankIcons");
    type.Json("rankRankIcon", &RankIcons::rankRankIcon);
}

} // namespace Game::Menus
