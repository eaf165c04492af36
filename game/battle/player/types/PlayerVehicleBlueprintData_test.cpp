/*
 * Checks the vehicle data on its own and inside a PlayerVehicleBlueprint: the particle lookup with
 * its one-time build, the merge of configured data, and the JSON form in both directions. The
 * recurring distinction is between an absent attribute list and an empty one, since merging,
 * reading and writing treat the two differently. The last test reads the wider "ObjectData" form,
 * which the blueprint maps and the data class itself does not.
 */
#include "game/battle/player/types/PlayerVehicleBlueprintData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::Player::PlayerVehicleBlueprintData_test {
namespace {

// Builds an entry with a single default particle set and a single trail, so the trail's text tells
// apart two entries that share a projectile id.
Core::ProjectileParticleOverrideData Override(const std::string& projectile, const std::string& trail) {
    Core::ProjectileParticleOverrideData data;
    data.ProjectileType = projectile;
    data.ProjectileParticleDataContainer.DefaultParticleData.resize(1);
    data.ProjectileParticleDataContainer.DefaultParticleData[0].TrailParticleTypes = {trail};
    return data;
}

TEST(PlayerVehicleBlueprintData, ParticleOverridesAreLookedUpByProjectileIdTheFirstOfAnIdWinning) {
    PlayerVehicleBlueprintData data;
    Core::ProjectileParticleOverrideData* found = nullptr;
    EXPECT_FALSE(data.TryGetParticleSettings("Torpedo", found)) << "no list yet";

    // A list that arrives later is still found: an absent list builds no lookup.
    data.ProjectileParticleOverrides = std::vector{Override("Torpedo", "Own"), Override("Shell", "Hot"),
                                                   Override("Torpedo", "Second")};
    // This call builds the map. "Torpedo" stands at positions 0 and 2, and the trail "Own" shows
    // that position 0 was kept.
    ASSERT_TRUE(data.TryGetParticleSettings("Torpedo", found));
    EXPECT_EQ(found->ProjectileParticleDataContainer.DefaultParticleData[0].TrailParticleTypes[0], "Own");
    ASSERT_TRUE(data.TryGetParticleSettings("Shell", found));
    EXPECT_EQ(found->ProjectileType, "Shell");
    // found still points at the Shell entry here, so the null seen next comes from the reset at
    // the start of the lookup.
    EXPECT_FALSE(data.TryGetParticleSettings("Missile", found));
    EXPECT_EQ(found, nullptr) << "cleared first";
}

TEST(PlayerVehicleBlueprintData, AnEmptyOverrideListAnswersFalseForGood) {
    PlayerVehicleBlueprintData data;
    data.ProjectileParticleOverrides = std::vector<Core::ProjectileParticleOverrideData>{};
    Core::ProjectileParticleOverrideData* found = nullptr;
    EXPECT_FALSE(data.TryGetParticleSettings("Torpedo", found));
    // The first call marked the data as empty, and that mark is tested before the list, so an
    // entry pushed now is not seen.
    data.ProjectileParticleOverrides->push_back(Override("Torpedo", "Own"));
    EXPECT_FALSE(data.TryGetParticleSettings("Torpedo", found)) << "the lookup is built once";
}

// A minimal concrete attribute. Its kind plays no part in these tests, which look at the size and
// identity of the lists.
class TestAttribute final : public VehicleAttribute {
public:
    VehicleAttributeType AttributeType() const override { return VehicleAttributeType::XpGain; }
};

// Makes a new list per call, so comparing two list pointers shows whether one was shared. A count
// of 0 gives an empty list, not a null one.
VehicleAttributeList Attributes(size_t count) {
    auto list = std::make_shared<std::vector<std::shared_ptr<VehicleAttribute>>>();
    for (size_t i = 0; i < count; ++i) {
        list->push_back(std::make_shared<TestAttribute>());
    }
    return list;
}

TEST(PlayerVehicleBlueprintData, TheConfigurationsVehicleDataReplacesOnlyTheAttributeList) {
    struct Case {
        const char* vehicleData;
        size_t attributesAfter;
        bool takesTheOverridesList;
    };
    // An empty object and an explicit null both leave the configured list null, so the two
    // attributes stay. An empty array gives a non-null list of size 0, which replaces them and is
    // then held by both objects.
    for (const Case& c : {Case{"{}", 2, false}, Case{R"({"attributes": null})", 2, false},
                          Case{R"({"attributes": []})", 0, true}}) {
        PlayerVehicleBlueprint vehicle("VIISubmarine");
        vehicle.ObjectData().VehicleAttributes = Attributes(2);
        vehicle.ObjectData().EnvironmentType = LevelEnvironmentType::Underwater;
        PlayerVehicleBlueprintData configured;
        // Differs from the vehicle's Underwater, so taking more than the attributes would show in
        // the last check.
        configured.EnvironmentType = LevelEnvironmentType::NightVision;
        kit::LogCapture log;
        ASSERT_TRUE(kit::Json::Populate(c.vehicleData, configured).Ok()) << c.vehicleData;

        vehicle.OverrideObjectData(configured);
        ASSERT_NE(vehicle.ObjectData().VehicleAttributes, nullptr) << c.vehicleData;
        EXPECT_EQ(vehicle.ObjectData().VehicleAttributes->size(), c.attributesAfter) << c.vehicleData;
        EXPECT_EQ(vehicle.ObjectData().VehicleAttributes == configured.VehicleAttributes, c.takesTheOverridesList)
            << "the list is shared, not copied";
        EXPECT_EQ(vehicle.ObjectData().EnvironmentType, LevelEnvironmentType::Underwater) << "nothing else is taken";
    }
}

class OtherData final : public Weapons::IBlueprintObjectData {
public:
    bool UpdateData(const Weapons::IBlueprintObjectData&) override { return false; }
};

TEST(PlayerVehicleBlueprintData, DataOfAnotherKindIsRefused) {
    PlayerVehicleBlueprintData data;
    data.VehicleAttributes = Attributes(1);
    // The cast to the vehicle's data type yields null for OtherData, and UpdateData returns before
    // it touches the list.
    EXPECT_FALSE(data.UpdateData(OtherData()));
    EXPECT_EQ(data.VehicleAttributes->size(), 1u);
}

TEST(PlayerVehicleBlueprintData, OnlyANonEmptyAttributeListIsWritten) {
    PlayerVehicleBlueprintData none;
    EXPECT_EQ(kit::Json::Serialize(none), "{}");
    PlayerVehicleBlueprintData empty;
    empty.VehicleAttributes = Attributes(0);
    // A value other than the default, to show that the environment is left out because it is not
    // mapped and not because it is unchanged.
    empty.EnvironmentType = LevelEnvironmentType::Underwater;
    EXPECT_EQ(kit::Json::Serialize(empty), "{}") << "an empty list is written as none, and nothing else is written";
    // Serializing changed the object itself: the list was non-null before the write.
    EXPECT_EQ(empty.VehicleAttributes, nullptr);
}

TEST(PlayerVehicleBlueprint, TheFilesObjectDataFillsTheDataAndAFileWithoutItLeavesItAlone) {
    PlayerVehicleBlueprint vehicle("GatoSubmarine");
    kit::LogCapture log;
    // "EnvironmentType" is given as a number because it is a set of bits: 6 is 4 + 2, two bits at
    // once. The captured log supplies the failure text if the read goes wrong.
    ASSERT_TRUE(kit::Json::Populate(R"({"PlayerVehicleType": "GatoSubmarine", "PrimaryAmmunition": "HeavyTorpedo",
        "ObjectData": {"EnvironmentType": 6, "MainMenuEnvironmentType": "DefaultSurface", "attributes": [],
                       "UpgradeTypes": ["TorpedoDamage"],
                       "ProjectileParticleOverrides": [{"projectile_type": "HeavyTorpedoHead"}]},
        "ChunkVersion": "Fleet/GatoSubmarine", "MenuVersion": "Menu/GatoSubmarine"})",
                                    vehicle)
                    .Ok())
        << (log.Entries().empty() ? "" : log.Entries().front().message);
    const PlayerVehicleBlueprintData& data = vehicle.ObjectData();
    EXPECT_EQ(static_cast<int>(data.EnvironmentType), 6);
    EXPECT_EQ(data.MainMenuEnvironmentType, Menus::MainMenuSettingType::DefaultSurface);
    // Reading keeps an empty array as an empty list. It becomes none on writing, not here.
    ASSERT_NE(data.VehicleAttributes, nullptr);
    EXPECT_TRUE(data.VehicleAttributes->empty());
    ASSERT_EQ(data.UpgradeTypes.size(), 1u);
    ASSERT_TRUE(data.ProjectileParticleOverrides.has_value());
    EXPECT_EQ(data.ProjectileParticleOverrides->front().ProjectileType, "HeavyTorpedoHead");
    EXPECT_EQ(vehicle.PrimaryAmmunitionId(), "HeavyTorpedo");
    EXPECT_EQ(vehicle.ChunkVersion(), "Fleet/GatoSubmarine");
    EXPECT_EQ(vehicle.MenuVersion(), "Menu/GatoSubmarine");

    // A second read into the same object. Members the text does not name keep their values, so the
    // 6 from the first read has to survive.
    ASSERT_TRUE(kit::Json::Populate(R"({"IsDefault": true})", vehicle).Ok());
    EXPECT_EQ(static_cast<int>(vehicle.ObjectData().EnvironmentType), 6) << "no ObjectData: the data stays";
    EXPECT_TRUE(vehicle.IsDefault());
}

} // namespace
} // namespace Game::Player::PlayerVehicleBlueprintData_test
