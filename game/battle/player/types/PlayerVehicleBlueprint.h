#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerVehicleBlueprintData.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/player/types/VehicleStatData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {
class AmmoBlueprint;
}

namespace Game::Player {

// The blueprint of one of the player's vehicles, named by its vehicle id ("VIISubmarine"). It lives below the weapons
// because the arsenal's vehicle handler holds it beside the gun and ammunition blueprints; the body it spawns sits above
// the weapons (game/battle/player/vehicle), so it knows the body as IPlayerVehicle and finds it in its template. A
// vehicle is also a reward (RewardType::Submarine, by its identifier).
//
// Its file is "Blueprints/Vehicles/<Identifier>": "PlayerVehicleType", "PrimaryAmmunition" (an ammunition blueprint's
// identifier), "IsDefault", "ObjectData" (the object data's fields: "EnvironmentType", "MainMenuEnvironmentType",
// "ProjectileParticleOverrides", "UpgradeTypes", "attributes"), "StatData", "Template", the reward presentation
// ("RewardsSprites", "RewardCardNameLocKey", "DescriptionLocKey", "AdditionalRewards") and the template names of the
// transitions' and the menu scene's models ("ChunkVersion", "MenuVersion").
class PlayerVehicleBlueprint
    : public Weapons::ObjectBlueprintBase<IPlayerVehicle, PlayerVehicleBlueprintData, VehicleStatData>,
      public Meta::Shop::IRewardable {
public:
    explicit PlayerVehicleBlueprint(std::string identifier, PlayerVehicleBlueprintData objectData = {},
                                    VehicleStatData statData = {}, std::string templateName = {});
    ~PlayerVehicleBlueprint() override;

    Weapons::BlueprintType Type() const final { return Weapons::BlueprintType::PlayerVehicle; }
    Player::PlayerVehicleType PlayerVehicleType() const { return _playerVehicleType; }
    // The vehicle's main ammunition: its identifier as the file names it,
    // and the blueprint once the blueprint list has found it (none before,
    // or when no ammunition blueprint has that identifier).
    const std::string& PrimaryAmmunitionId() const { return _primaryAmmunitionId; }
    const std::shared_ptr<Weapons::AmmoBlueprint>& PrimaryAmmunition() const { return _primaryAmmunition; }
    void SetPrimaryAmmunition(std::shared_ptr<Weapons::AmmoBlueprint> ammunition);
    // The vehicle a new player starts with, and the fall-back of look-ups.
    bool IsDefault() const { return _isDefault; }
    const std::string& DescriptionLocKey() const { return _descriptionLocKey; }
    const std::vector<Meta::Shop::AdditionalReward>& AdditionalRewards() const { return _additionalRewards; }
    // Template names of the vehicle's model in the chunk transitions and in the menu scene.
    const std::string& ChunkVersion() const { return _chunkVersion; }
    const std::string& MenuVersion() const { return _menuVersion; }

    const Meta::Shop::RewardsSprites& RewardsSprites() const override { return _rewardsSprites; }
    const std::string& RewardCardNameLocKey() const override { return _rewardCardNameLocKey; }
    Meta::Shop::RewardIdentifier RewardIdentifier() const override;
    bool ShowDoober() const override { return false; }
    bool ShowRewardCard() const override { return true; }

    // The shipped blueprint "Blueprints/Vehicles/<identifier>", read once per
    // engine (every caller gets the same object, so the configuration's
    // override reaches all of them); none, after one logged error, when the
    // file is missing or is no JSON. Values the file gets wrong are logged
    // one by one and keep their defaults.
    static std::shared_ptr<PlayerVehicleBlueprint> LoadShipped(const std::string& identifier);

    static void Describe(kit::TypeBuilder<PlayerVehicleBlueprint>& type);

protected:
    void OnInstanceCreated(const Weapons::OwnerRef& requestor, IPlayerVehicle* instance) override {
        static_cast<void>(requestor);
        static_cast<void>(instance);
    }
    void OnObjectDataUpdated() override {}

private:
    // The blueprint file's "ObjectData": every authored field, where the data's own JSON form (the configuration's
    // "vehicle_data") has only the attributes.
    struct ObjectDataFile {
        std::optional<std::vector<Core::ProjectileParticleOverrideData>> ProjectileParticleOverrides;
        LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;
        Menus::MainMenuSettingType MainMenuEnvironmentType = Menus::MainMenuSettingType::DefaultUnderwater;
        VehicleAttributeList VehicleAttributes;
        std::vector<Pellan::PellanKeltaIntegration::EAdsPlacementType> UpgradeTypes;

        static void Describe(kit::TypeBuilder<ObjectDataFile>& type);
    };
    void TakeObjectDataFile();

    Player::PlayerVehicleType _playerVehicleType = Player::PlayerVehicleType::Undefined;
    std::string _primaryAmmunitionId;
    std::shared_ptr<Weapons::AmmoBlueprint> _primaryAmmunition;
    bool _isDefault = false;
    Meta::Shop::RewardsSprites _rewardsSprites;
    std::string _rewardCardNameLocKey;
    std::string _descriptionLocKey;
    std::vector<Meta::Shop::AdditionalReward> _additionalRewards;
    std::string _chunkVersion;
    std::string _menuVersion;
    // Only while the file is read.
    std::optional<ObjectDataFile> _objectDataFile;
};

} // namespace Game::Player
