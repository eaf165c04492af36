/*
 * Registers the text names of OtherRewardType's two values, such as the "AdditionalTorpedoes" that
 * a written reward carries.
 */
#include "game/meta/shop/types/OtherRewardType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop {

void Describe(kit::EnumBuilder<OtherRewardType>& e) {
    e.Name("Game.Meta.Shop.OtherRewardType")
        .Values({{OtherRewardType::None, "None"}, {OtherRewardType::AdditionalTorpedoes, "AdditionalTorpedoes"}});
}

} // namespace Game::Meta::Shop
