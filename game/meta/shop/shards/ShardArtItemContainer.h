#pragma once

#include <memory>
#include <vector>

#include "game/core/util/scene/SingletonScriptable.h"
#include "game/meta/shop/shards/ShardArtItem.h"
#include "game/modes/fleet/types/FleetUnitType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The shipped single asset "ShardArtItemContainer": the shard art of the
// fleet units ("_items", in list order).
class ShardArtItemContainer final : public Core::SingletonScriptable<ShardArtItemContainer> {
public:
    ShardArtItemContainer() = default;
    explicit ShardArtItemContainer(std::vector<ShardArtItem> items) : _items(std::move(items)) {}

    // The running engine's asset (read on first use); null, after one logged
    // error, when the resource is missing or damaged.
    static std::shared_ptr<ShardArtItemContainer> GetInstance();

    // The first item of the type; without one, an error naming the type,
    // null and false.
    bool GetArtWithType(Fleet::FleetUnitType unitType, const ShardArtItem*& item) const;
    const std::vector<ShardArtItem>& Items() const { return _items; }

    static void Describe(kit::TypeBuilder<ShardArtItemContainer>& type);

private:
    std::vector<ShardArtItem> _items;
};

} // namespace Game::Meta::Shop
