#include "game/menus/main/RankIcons.h"

namespace Game::Menus {

std::string RankIcons::GetRankIcon(int index) const {
    if (rankRankIcon.empty()) {
        return {};
    }
    if (index >= 0 && static_cast<size_t>(index) < rankRankIcon.size()) {
        return rankRankIcon[static_cast<size_t>(index)];
    }
    return rankRankIcon.front();
}

} // namespace Game::Menus
