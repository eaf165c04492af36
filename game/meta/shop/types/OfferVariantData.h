#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LoseType.h"
#include "game/battle/player/types/BoosterType.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/ShopFwd.h"

namespace Game::Weapons {
class AmmoBlueprint;
}

namespace Game::Meta::Shop {

// What a currency request is buying (a booster, a loot box, map fuel...),
// carried to the resupply screen so that it can show it. The kinds derive
// from this; a view tells by the kind whether it can show one.
class OfferVariantData {
public:
    virtual ~OfferVariantData() = default;

protected:
    OfferVariantData() = default;
    OfferVariantData(const OfferVariantData&) = default;
    OfferVariantData& operator=(const OfferVariantData&) = default;
};

// A booster that is not part of the load-out.
class BoosterVariantData final : public OfferVariantData {
public:
    explicit BoosterVariantData(Game::BoosterType boosterType) : BoosterType(boosterType) {}
    const Game::BoosterType BoosterType;
};

// Extra torpedoes: before a mission, to go on after a loss (with its
// reason), or a load-out booster's amount.
class ExtraTorpedoOfferData final : public OfferVariantData {
public:
    ExtraTorpedoOfferData(int32_t count, Game::LoseType loseType) : Count(count), LoseType(loseType) {}
    const int32_t Count;
    const Game::LoseType LoseType;
};

// Premium ammunition bought during a mission.
class PremiumTorpedoOfferData final : public OfferVariantData {
public:
    PremiumTorpedoOfferData(std::shared_ptr<const Weapons::AmmoBlueprint> ammo, int32_t count)
        : Ammo(std::move(ammo)), Count(count) {}
    const std::shared_ptr<const Weapons::AmmoBlueprint> Ammo;
    const int32_t Count;
};

// The next level of an upgrade; `Sprite` names its picture.
class UpgradeVariantData final : public OfferVariantData {
public:
    UpgradeVariantData(Pellan::PellanKeltaIntegration::EAdsPlacementType upgradeType, std::string name,
                       std::string sprite)
        : UpgradeType(upgradeType), Name(std::move(name)), Sprite(std::move(sprite)) {}
    const Pellan::PellanKeltaIntegration::EAdsPlacementType UpgradeType;
    const std::string Name;
    const std::string Sprite;
};

// A vehicle, with the rewards bundled with it (none when none are given).
class VehicleVariantData final : public OfferVariantData {
public:
    explicit VehicleVariantData(std::shared_ptr<RewardData> vehicleReward,
                                std::vector<std::shared_ptr<RewardData>> bundledRewards = {})
        : VehicleReward(std::move(vehicleReward)), BundledRewards(std::move(bundledRewards)) {}
    const std::shared_ptr<RewardData> VehicleReward;
    const std::vector<std::shared_ptr<RewardData>> BundledRewards;
};

// A loot box. Throws std::invalid_argument for an identifier of another kind.
class LootboxVariantData final : public OfferVariantData {
public:
    explicit LootboxVariantData(Shop::RewardIdentifier rewardIdentifier);
    const Shop::RewardIdentifier RewardIdentifier;
};

// Map fuel.
class FuelOfferVariantData final : public OfferVariantData {
public:
    FuelOfferVariantData() = default;
};

} // namespace Game::Meta::Shop
