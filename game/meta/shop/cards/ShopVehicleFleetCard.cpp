/*
 * Names each vehicle of a fleet offer by pairing name texts and vehicle rewards by index, in place
 * of the single name that the base card shows.
 */
#include "game/meta/shop/cards/ShopVehicleFleetCard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop {

void ShopVehicleFleetCard::SetupWith(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) {
    const std::vector<std::shared_ptr<VehicleReward>> vehicles = product.GetRewards<VehicleReward>();
    const IRewardableContainer* rewardables = Rewardables();
    for (size_t i = 0; i < _nameTexts.size(); ++i) {
        // A missing text still uses up its index, so the other names don't shift.
        if (!_nameTexts[i]) {
            continue;
        }
        // Texts beyond the last vehicle are hidden: with three texts and two vehicles, index 2
        // goes. Vehicles beyond the last text simply get no name.
        if (i >= vehicles.size()) {
            _nameTexts[i]->gameObject()->SetActive(false);
            continue;
        }
        const IRewardable* rewardable =
            rewardables ? rewardables->GetByIdentifier(vehicles[i]->RewardIdentifier()) : nullptr;
        _nameTexts[i]->SetText(rewardable ? Core::LocaHelper::GetText(rewardable->RewardCardNameLocKey())
                                          : std::string());
    }
}

} // namespace Game::Meta::Shop
