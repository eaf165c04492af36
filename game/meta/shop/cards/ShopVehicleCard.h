#pragma once

#include <string>

#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"

namespace Game::Player {
class PlayerVehicleBlueprint;
}
namespace Game::Data {
class VehicleData;
}

namespace Game::Meta::Shop {

// A vehicle offer: the vehicle's name, its other rewards and extras in a
// list. Once the player owns every vehicle of the product the card hides
// itself at its next refresh.
class ShopVehicleCard : public ShopCard {
public:
    struct Settings {
        std::string CardBg;
        std::string HeaderSprite;
    };

    engine::Ref<BundleRewardListView> _rewardListView;
    engine::Ref<Menus::ButtonMaskedFlasher> _buttonFlashEffect;
    engine::Ref<engine::Image> _cardBg;
    engine::Ref<engine::Image> _header;
    engine::Ref<engine::Text> _availableText;
    Settings _settings;

    using ShopCard::Initialize;
    void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) override;
    virtual void Initialize(Online::PKPurchaseManager& purchases, ProductPtr product, const Settings& settings,
                            const std::shared_ptr<VehicleReward>& reward);
    virtual void SetupWith(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product);
    void UpdateState() override;
    // False without a product; otherwise whether every vehicle it grants is
    // unlocked already (true when it grants none).
    static bool AreAllProductVehiclesUnlocked(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig* product,
                                              const Data::VehicleData& vehicles);

    // None when the vehicle's rewardable is not a vehicle blueprint.
    const Player::PlayerVehicleBlueprint* Blueprint() const { return _blueprint; }

protected:
    const Player::PlayerVehicleBlueprint* _blueprint = nullptr;
};

} // namespace Game::Meta::Shop
