#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/meta/shop/cards/ShopVehicleCard.h"
#include "game/meta/shop/screen/ShopSection.h"

namespace Game::Meta::Shop {

class ShopVehicleFleetCard;

// Vehicles: a card per single-vehicle product (more are copied from the
// first card), the fleet card for the first product of several vehicles.
class ShopVehicleSection final : public ShopSection {
public:
    struct VehicleCardSettingsWrapper {
        std::string VehicleId;
        ShopVehicleCard::Settings Settings;
    };

    std::vector<engine::Ref<ShopVehicleCard>> _cards;
    engine::Ref<ShopVehicleFleetCard> _fleetCard;
    std::vector<VehicleCardSettingsWrapper> _cardSettings;

    ShopSectionType SectionType() const override { return ShopSectionType::Vehicle; }

    // The look of the vehicle's card: its own, else the first one; a section
    // without looks uses a plain card, logged once.
    ShopVehicleCard::Settings GetCardSettings(const std::string& vehicleId);

protected:
    void Initialize() override;
    void UpdateCards() override;

private:
    bool _noLooksLogged = false;
};

} // namespace Game::Meta::Shop
