/*
 * Loads a vehicle blueprint from its shipped JSON file and fills the object from it. LoadShipped
 * registers a loader on first use and then asks the resource store for the file; the loader
 * populates a new blueprint through the mapping in Describe. The ObjectData section is first read
 * into a temporary holder, which the after-read hook moves into the real object data and then
 * drops.
 */
#include "game/battle/player/types/PlayerVehicleBlueprint.h"

#include <stdexcept>

#include "engine/device/Resources.h"
#include "kit/json/Json.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

PlayerVehicleBlueprint::PlayerVehicleBlueprint(std::string identifier, PlayerVehicleBlueprintData objectData,
                                               VehicleStatData statData, std::string templateName)
    : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData), std::move(templateName)) {
}

PlayerVehicleBlueprint::~PlayerVehicleBlueprint() = default;

std::shared_ptr<PlayerVehicleBlueprint> PlayerVehicleBlueprint::LoadShipped(const std::string& identifier) {
    engine::ResourceStore& store = engine::Resources::Store();
    // The loader belongs to the type, not to one identifier, so it is registered only when the
    // store has none.
    if (!store.HasLoader<PlayerVehicleBlueprint>()) {
        store.RegisterLoader<PlayerVehicleBlueprint>([](const engine::TextAsset& file) {
            // The file's name is the identifier.
            auto blueprint = std::make_shared<PlayerVehicleBlueprint>(file.name);
            const kit::JsonResult read = kit::Json::Populate(file.text, *blueprint, {file.path});
            // Text that cannot be parsed throws the first error instead of returning a half-filled
            // blueprint.
            if (!read.Parsed()) {
                throw std::runtime_error(read.FirstError());
            }
            return blueprint;
        });
    }
    return engine::Resources::Load<PlayerVehicleBlueprint>("Blueprints/Vehicles/" + identifier);
}

// Reading the JSON fills only the ammunition's id; the blueprint object itself is set here.
void PlayerVehicleBlueprint::SetPrimaryAmmunition(std::shared_ptr<Weapons::AmmoBlueprint> ammunition) {
    _primaryAmmunition = std::move(ammunition);
}

Meta::Shop::RewardIdentifier PlayerVehicleBlueprint::RewardIdentifier() const {
    return Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Submarine, Identifier());
}

void PlayerVehicleBlueprint::TakeObjectDataFile() {
    // Without an ObjectData section the object data stays as it was. With one, all five fields
    // below are overwritten.
    if (!_objectDataFile) {
        return;
    }
    ObjectDataFile& file = *_objectDataFile;
    _objectData.ProjectileParticleOverrides = std::move(file.ProjectileParticleOverrides);
    _objectData.EnvironmentType = file.EnvironmentType;
    _objectData.MainMenuEnvironmentType = file.MainMenuEnvironmentType;
    _objectData.VehicleAttributes = std::move(file.VehicleAttributes);
    _objectData.UpgradeTypes = std::move(file.UpgradeTypes);
    // Must stay last: `file` refers into the holder, and resetting it ends that object.
    _objectDataFile.reset();
}

void PlayerVehicleBlueprint::ObjectDataFile::Describe(kit::TypeBuilder<ObjectDataFile>& type) {
    using C = ObjectDataFile;
    type.Name("Game.Player.PlayerVehicleBlueprint+ObjectDataFile");
    type.Json("ProjectileParticleOverrides", &C::ProjectileParticleOverrides);
    type.Json("EnvironmentType", &C::EnvironmentType);
    type.Json("MainMenuEnvironmentType", &C::MainMenuEnvironmentType);
    // The one key here that differs from its field's name.
    type.Json("attributes", &C::VehicleAttributes);
    type.Json("UpgradeTypes", &C::UpgradeTypes);
}

void PlayerVehicleBlueprint::Describe(kit::TypeBuilder<PlayerVehicleBlueprint>& type) {
    using C = PlayerVehicleBlueprint;
    type.Name("Game.Player.PlayerVehicleBlueprint");
    type.Json("PlayerVehicleType", &C::_playerVehicleType);
    type.Json("PrimaryAmmunition", &C::_primaryAmmunitionId);
    type.Json("IsDefault", &C::_isDefault);
    type.Json("ObjectData", &C::_objectDataFile);
    // The member is inherited, so its pointer has the base class's type; the cast makes it a
    // member pointer of this class, like the others. The template name below needs the same.
    type.Json("StatData", static_cast<VehicleStatData C::*>(&C::_statData));
    type.Json("Template", static_cast<std::string C::*>(&C::_template));
    type.Json("RewardsSprites", &C::_rewardsSprites);
    type.Json("RewardCardNameLocKey", &C::_rewardCardNameLocKey);
    type.Json("DescriptionLocKey", &C::_descriptionLocKey);
    type.Json("AdditionalRewards", &C::_additionalRewards);
    type.Json("ChunkVersion", &C::_chunkVersion);
    type.Json("MenuVersion", &C::_menuVersion);
    // Runs after the fields are read, when the holder is filled.
    type.OnAfterRead(&C::TakeObjectDataFile);
}

} // namespace Game::Player
