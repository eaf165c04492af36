#pragma once

#include <string>

namespace kit {
template <class T> class TypeBuilder;
} // namespace kit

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
