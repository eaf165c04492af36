#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/core/util/scene/SingletonScriptable.h"
#include "game/meta/shop/types/ShardRarity.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The shipped single asset "ShardRewardCardContainer": the shard reward
// card template of each rarity ("_cards", rarity name to template name).
class ShardRewardCardContainer final : public Core::SingletonScriptable<ShardRewardCardContainer> {
public:
    ShardRewardCardContainer() = default;
    explicit ShardRewardCardContainer(std::map<Game::Shop::ShardRarity, std::string> cards)
        : _cards(std::move(cards)) {}

    // The running engine's asset (read on first use); null, after one logged
    // error, when the resource is missing or damaged.
    static std::shared_ptr<ShardRewardCardContainer> GetInstance();

    // The rarity's template; the Common one when the rarity has none, and
    // the empty text when Common has none either.
    const std::string& GetCard(Game::Shop::ShardRarity rarity) const;

    static void Describe(kit::TypeBuilder<ShardRewardCardContainer>& type);

private:
    std::map<Game::Shop::ShardRarity, std::string> _cards;
};

} // namespace Game::Meta::Shop
