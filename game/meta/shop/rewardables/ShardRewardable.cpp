/*
 * Chooses a shard's reward card by rarity and describes the look for reflection and JSON.
 * GetRewardCard asks GetCardRarity for the rarity and then the card container for that rarity's
 * template.
 */
#include "game/meta/shop/rewardables/ShardRewardable.h"

#include <memory>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/meta/shop/shards/ShardRewardCardContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

Game::Shop::ShardRarity ShardRewardable::GetCardRarity() const {
    Fleet::FleetUnitType unit = Fleet::FleetUnitType::None;
    // An identifier that names no fleet unit has no configured rarity to look up, so the look's
    // own is used.
    if (!Fleet::TryGetFleetUnitByName(Identifier, unit)) {
        return _shardRarity;
    }
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    // For a fleet unit the configuration wins over _shardRarity, so the card can differ from what
    // ShardRarity() reports.
    return config ? config->Get<Pellan::PellanKeltaIntegration::Load::FleetConfiguration>()
                        .GetDeserialized()
                        .GetRarityForShard(Identifier)
                  : _shardRarity;
}

const std::string& ShardRewardable::GetRewardCard() const {
    const std::shared_ptr<ShardRewardCardContainer> cards = ShardRewardCardContainer::GetInstance();
    // The rarity matters only when the container exists; otherwise the template comes from the
    // look's sprites.
    return cards ? cards->GetCard(GetCardRarity()) : RewardsSprites().RewardCardTemplate;
}

void ShardRewardable::Describe(kit::TypeBuilder<ShardRewardable>& type) {
    using C = ShardRewardable;
    type.Name("Game.Meta.Shop.ShardRewardable").Base<Rewardable>();
    type.Field("Identifier", &C::Identifier).Json("Identifier");
    type.Field("Flag", &C::Flag).Json("Flag");
    // The member is private, and is written to JSON without the underscore, as "ShardRarity".
    type.Field("_shardRarity", &C::_shardRarity, kit::MemberAccess::Private).Json("ShardRarity");
}

} // namespace Game::Meta::Shop
