#pragma once

#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta {

// One step of the trophy road: the loot box it gives, and the one a
// rewarded video gives. Empty for no box.
struct TrophyProgressItemConfig {
    std::string Lootbox;
    std::string LootboxRV;

    bool operator==(const TrophyProgressItemConfig&) const = default;

    static void Describe(kit::TypeBuilder<TrophyProgressItemConfig>& type);
};

} // namespace Game::Meta
