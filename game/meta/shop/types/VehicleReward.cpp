/*
 * Implements the vehicle reward, identified by the Submarine kind and the vehicle id whatever sort
 * of vehicle it is.
 */
#include "game/meta/shop/types/VehicleReward.h"

#include <utility>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

VehicleReward::VehicleReward(std::string identifier, int32_t amount)
    : RewardData(amount), Identifier(std::move(identifier)) {}

Shop::RewardIdentifier VehicleReward::RewardIdentifier() const {
    return Shop::RewardIdentifier(Shop::RewardType::Submarine, Identifier);
}

// Answers true without looking at the amount or the id.
bool VehicleReward::IsValid() const {
    return true;
}

void VehicleReward::Describe(kit::TypeBuilder<VehicleReward>& type) {
    // Base brings in what RewardData describes; only the id is added here.
    type.Name("Game.Meta.Shop.VehicleReward").Base<RewardData>();
    type.Field("Identifier", &VehicleReward::Identifier).Json("identifier");
}

} // namespace Game::Meta::Shop
