#pragma once

#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Menus {

// The rank icons' names, indexed by rank.
class RankIcons {
public:
    std::vector<std::string> rankRankIcon;

    // Every index inside the list gives its own icon, the last one too; any
    // other index gives the first. No icons give the empty name.
    std::string GetRankIcon(int index) const;

    static void Describe(kit::TypeBuilder<RankIcons>& type);
};

} // namespace Game::Menus
