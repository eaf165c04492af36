#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The background picture of one vehicle bundle's card.
struct VehicleCardBackground {
    std::string bundleId;
    std::string background;

    static void Describe(kit::TypeBuilder<VehicleCardBackground>& type);
};

// The shipped asset "InfiniteOfferVehicleBackgroundContainer": the
// background of each vehicle bundle's card, and the one for the rest.
class InfiniteOfferVehicleCardBackgroundContainer final {
public:
    static constexpr const char* ResourceName = "InfiniteOfferVehicleBackgroundContainer";

    std::string defaultBackground;
    std::vector<VehicleCardBackground> vehicleCards;

    // The running engine's asset; null, logged by the resources, when it is
    // missing or does not read.
    static std::shared_ptr<InfiniteOfferVehicleCardBackgroundContainer> Load();

    // The bundle's background; the default one, with a logged error, when
    // the bundle has none.
    const std::string& GetCardImage(const std::string& bundleId) const;

    static void Describe(kit::TypeBuilder<InfiniteOfferVehicleCardBackgroundContainer>& type);
};

} // namespace Game::Meta::Shop
