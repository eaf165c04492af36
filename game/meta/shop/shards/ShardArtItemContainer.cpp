/*
 * Loads the shard art list through a JSON loader and finds a unit's entry by a linear search.
 */
#include "game/meta/shop/shards/ShardArtItemContainer.h"

#include <string>

#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

std::shared_ptr<ShardArtItemContainer> ShardArtItemContainer::GetInstance() {
    // The loader is set up before the base class is asked for the instance, because that request
    // may be the one that reads the asset.
    Core::UseJsonScriptableLoader<ShardArtItemContainer>();
    return SingletonScriptable::GetInstance();
}

bool ShardArtItemContainer::GetArtWithType(Fleet::FleetUnitType unitType, const ShardArtItem*& item) const {
    for (const ShardArtItem& candidate : _items) {
        if (candidate.UnitType == unitType) {
            // The pointer refers into _items, so it is good only while this container lives.
            item = &candidate;
            return true;
        }
    }
    item = nullptr;
    // Going through int64_t keeps the sign: a value of -1 becomes all one bits.
    kit::Log::Error("Art asset for the type " +
                    kit::EnumOf<Fleet::FleetUnitType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(unitType))) +
                    "was not found!");
    return false;
}

void ShardArtItemContainer::Describe(kit::TypeBuilder<ShardArtItemContainer>& type) {
    type.Name("Game.Meta.Shop.ShardArtItemContainer");
    type.Field("_items", &ShardArtItemContainer::_items, kit::MemberAccess::Private).Json("_items");
}

} // namespace Game::Meta::Shop
