/*
 * Reads the asset that gives each vehicle bundle a background picture, and finds a picture by
 * bundle id. Load sets up the JSON loader and fetches the asset, with the Describe methods naming
 * the JSON key of each field. GetCardImage ends in either the entry's own background or the
 * default one.
 */
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferVehicleCardBackgroundContainer.h"

#include "engine/device/Resources.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

void VehicleCardBackground::Describe(kit::TypeBuilder<VehicleCardBackground>& type) {
    type.Name("Game.Meta.Shop.VehicleCardBackground");
    type.Field("bundleId", &VehicleCardBackground::bundleId).Json("bundleId");
    type.Field("background", &VehicleCardBackground::background).Json("background");
}

std::shared_ptr<InfiniteOfferVehicleCardBackgroundContainer> InfiniteOfferVehicleCardBackgroundContainer::Load() {
    // Set up before the load, which relies on it to read the asset.
    Core::UseJsonScriptableLoader<InfiniteOfferVehicleCardBackgroundContainer>();
    return engine::Resources::Load<InfiniteOfferVehicleCardBackgroundContainer>(ResourceName);
}

const std::string& InfiniteOfferVehicleCardBackgroundContainer::GetCardImage(const std::string& bundleId) const {
    for (const VehicleCardBackground& entry : vehicleCards) {
        if (entry.bundleId == bundleId) {
            if (!entry.background.empty()) {
                return entry.background;
            }
            // The first entry with the id decides: if its background is empty the search ends
            // here, even when a later entry repeats the id.
            break;
        }
    }
    Game::Shop::InfiniteOffersDebugUtils::Log("The bundle id " + bundleId +
                                                  " does not have a background assigned. Please add a background to "
                                                  "the container",
                                              true);
    // Refers to a member, as does the return above, so the result must not be kept longer than the
    // container. It is empty when the asset sets no default.
    return defaultBackground;
}

void InfiniteOfferVehicleCardBackgroundContainer::Describe(
    kit::TypeBuilder<InfiniteOfferVehicleCardBackgroundContainer>& type) {
    using C = InfiniteOfferVehicleCardBackgroundContainer;
    type.Name("Game.Meta.Shop.InfiniteOfferVehicleCardBackgroundContainer");
    type.Field("defaultBackground", &C::defaultBackground).Json("defaultBackground");
    type.Field("vehicleCards", &C::vehicleCards).Json("vehicleCards");
}

} // namespace Game::Meta::Shop
