/*
 * Fills a vehicle offer card and keeps it in step with what the player owns. The short Initialize
 * stores the product through ShopCard and hands it to the virtual SetupWith for the name, while
 * the longer one runs the short one first and then adds the blueprint, backgrounds and icon.
 * UpdateState later reads the stored product and blueprint, and either hides the card or fills its
 * reward list.
 */
#include "game/meta/shop/cards/ShopVehicleCard.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/common/ButtonMaskedFlasher.h"
#include "game/meta/shop/rewardlists/BundleRewardListView.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "game/meta/shop/types/VehicleReward.h"

namespace Game::Meta::Shop {

void ShopVehicleCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product) {
    // The base call comes first because it takes over the pointer; after the move only the member
    // Product may be read here.
    ShopCard::Initialize(purchases, std::move(product));
    if (_buttonFlashEffect) {
        _buttonFlashEffect->PlayFlash();
    }
    if (_availableText) {
        _availableText->SetText(Core::LocaHelper::GetText("offer_gato-bundle_available_formatted", 2));
    }
    if (Product) {
        // Virtual call, so a derived card can fill in its own names from the same product.
        SetupWith(*Product);
    }
}

void ShopVehicleCard::Initialize(Online::PKPurchaseManager& purchases, ProductPtr product, const Settings& settings,
                                 const std::shared_ptr<VehicleReward>& reward) {
    // SetupWith has already run inside this call, before _blueprint and _settings are assigned
    // below, so no override of it may rely on them.
    Initialize(purchases, std::move(product));
    const IRewardableContainer* rewardables = Rewardables();
    const IRewardable* rewardable =
        reward && rewardables ? rewardables->GetByIdentifier(reward->RewardIdentifier()) : nullptr;
    // The cast gives null for a missing reward, container or rewardable as well as for another
    // type, so a blueprint from an earlier setup never lingers.
    _blueprint = dynamic_cast<const Player::PlayerVehicleBlueprint*>(rewardable);
    _settings = settings;
    if (_cardBg) {
        ShowSprite(_cardBg.Get(), _settings.CardBg);
    }
    if (_header) {
        ShowSprite(_header.Get(), _settings.HeaderSprite);
    }
    if (_icon && _blueprint) {
        ShowSprite(_icon.Get(), _blueprint->RewardsSprites().ShopSprite);
    }
}

void ShopVehicleCard::SetupWith(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig& product) {
    if (!_nameText) {
        return;
    }
    const std::vector<std::shared_ptr<VehicleReward>> vehicles = product.GetRewards<VehicleReward>();
    const IRewardableContainer* rewardables = Rewardables();
    // Only the first vehicle names the card. Without a vehicle, a container or a match the text is
    // emptied, so no earlier name stays visible.
    const IRewardable* rewardable =
        !vehicles.empty() && rewardables
            ? rewardables->GetByIdentifier(RewardIdentifier(RewardType::Submarine, vehicles.front()->Identifier))
            : nullptr;
    _nameText->SetText(rewardable ? Core::LocaHelper::GetText(rewardable->RewardCardNameLocKey()) : std::string());
}

void ShopVehicleCard::UpdateState() {
    // An inactive card is left alone, which also means that this method never brings back a card
    // it has hidden.
    if (!gameObject()->activeInHierarchy() || !Product) {
        return;
    }
    Data::DataManager* data = nullptr;
    Data::VehicleData* owned = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, data) && data) {
        owned = data->Find<Data::VehicleData>();
    }
    // Without player data nothing counts as owned, so the card stays visible. Starting at false in
    // that case also guards the loop: the && below then skips the call through the null owned
    // pointer.
    bool allOwned = owned != nullptr;
    std::vector<std::shared_ptr<RewardData>> others;
    for (const std::shared_ptr<RewardData>& reward : Product->AllRewards()) {
        if (const auto* vehicle = dynamic_cast<const VehicleReward*>(reward.get())) {
            // One locked vehicle settles it: with two vehicles of which only the first is
            // unlocked, the value goes true, true, false and the card stays.
            allOwned = allOwned && owned->IsUnlocked(vehicle->Identifier);
        } else {
            others.push_back(reward);
        }
    }
    if (allOwned) {
        gameObject()->SetActive(false);
        return;
    }
    if (_rewardListView) {
        // Vehicles are left out of the list; the blueprint's additional rewards go in separately,
        // or as null when no blueprint was set.
        _rewardListView->Initialize(others, _blueprint ? &_blueprint->AdditionalRewards() : nullptr);
    }
}

bool ShopVehicleCard::AreAllProductVehiclesUnlocked(const Pellan::PellanKeltaIntegration::Load::IAPProductConfig* product,
                                                    const Data::VehicleData& vehicles) {
    if (!product) {
        return false;
    }
    for (const auto& reward : product->GetRewards<VehicleReward>()) {
        if (!vehicles.IsUnlocked(reward->Identifier)) {
            return false;
        }
    }
    return true;
}

} // namespace Game::Meta::Shop
