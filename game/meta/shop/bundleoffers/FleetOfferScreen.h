#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreen.h"

namespace engine {
class Engine;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Meta::Shop {

class ShopVehicleCard;

// The vehicle bundle's popup: the bundle on a shop vehicle card whose click
// buys it. Opened although every vehicle of the bundle is unlocked already,
// it closes itself at once.
class FleetOfferScreen final : public BundleOfferScreen<BundleOfferScreenProperties>, public IFleetOfferScreen {
public:
    static constexpr std::string_view TemplateName = "FleetOfferScreen";

    engine::Ref<ShopVehicleCard> _vehicleCard;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

protected:
    void OnCreated() override;
    void Initialize(ProductPtr product) override;
    void OnOpened() override;

private:
    Data::DataManager* _dataManager = nullptr;
};

} // namespace Game::Meta::Shop
