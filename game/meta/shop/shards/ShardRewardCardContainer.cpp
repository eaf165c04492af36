/*
 * Loads the map from rarity to card template and answers lookups with a fallback to Common.
 */
#include "game/meta/shop/shards/ShardRewardCardContainer.h"

#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

std::shared_ptr<ShardRewardCardContainer> ShardRewardCardContainer::GetInstance() {
    Core::UseJsonScriptableLoader<ShardRewardCardContainer>();
    return SingletonScriptable::GetInstance();
}

const std::string& ShardRewardCardContainer::GetCard(Game::Shop::ShardRarity rarity) const {
    // Being static, the empty text outlives the call, so the returned reference stays valid. The
    // other results refer into _cards and live as long as the container.
    static const std::string none;
    auto found = _cards.find(rarity);
    if (found == _cards.end()) {
        // With only Common mapped to "Plain", asking for Rare misses first and then returns
        // "Plain".
        found = _cards.find(Game::Shop::ShardRarity::Common);
    }
    return found == _cards.end() ? none : found->second;
}

void ShardRewardCardContainer::Describe(kit::TypeBuilder<ShardRewardCardContainer>& type) {
    type.Name("Game.Meta.Shop.ShardRewardCardContainer");
    type.Field("_cards", &ShardRewardCardContainer::_cards, kit::MemberAccess::Private).Json("_cards");
}

} // namespace Game::Meta::Shop
