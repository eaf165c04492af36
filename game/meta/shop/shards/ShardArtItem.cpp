/*
 * Maps each field of the art record to a JSON key of the same name, for reflection and decoding.
 * The key strings must match the asset, so renaming one means changing the data too.
 */
#include "game/meta/shop/shards/ShardArtItem.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void ShardArtItem::Describe(kit::TypeBuilder<ShardArtItem>& type) {
    using C = ShardArtItem;
    type.Name("Game.Meta.Shop.ShardArtItem");
    type.Field("UnitType", &C::UnitType).Json("UnitType");
    type.Field("ArtMain", &C::ArtMain).Json("ArtMain");
    type.Field("ArtThumbnail", &C::ArtThumbnail).Json("ArtThumbnail");
    type.Field("Flag", &C::Flag).Json("Flag");
    type.Field("FlagAnimated", &C::FlagAnimated).Json("FlagAnimated");
    type.Field("LocaKey", &C::LocaKey).Json("LocaKey");
}

} // namespace Game::Meta::Shop
