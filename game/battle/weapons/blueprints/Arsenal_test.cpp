/*
 * Runs the blueprint handlers, the arsenal over them and the JSON form of ammunition data on small
 * blueprints built in memory. The fixture keeps typed pointers to objects that its container also
 * lists, so a test can act through the arsenal and then look at the blueprint itself. The counting
 * classes show whether an override reached the update hook or was refused. Two tests do without
 * the fixture: one reads and writes a data object as JSON, the other puts an arsenal over an empty
 * container.
 */
#include "game/battle/weapons/blueprints/Arsenal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::Weapons::Arsenal_test {
namespace {

// An ammunition blueprint that counts how often its data was updated.
class CountingAmmoBlueprint final : public AmmoBlueprint {
public:
    using AmmoBlueprint::AmmoBlueprint;
    // Goes up once per accepted override: the two accepted overrides of the guided torpedo below
    // leave it at 2.
    int updated = 0;

protected:
    void OnObjectDataUpdated() override { ++updated; }
};

// The gun counterpart. A gun refuses an override of its data, so the count has to stay 0 after
// OverrideObjectData.
class CountingGunBlueprint final : public GunBlueprint {
public:
    using GunBlueprint::GunBlueprint;
    // Public like its ammunition twin, so that a test can read it through the fixture's typed
    // pointer.
    int updated = 0;

protected:
    void OnObjectDataUpdated() override { ++updated; }
};

// Sets the ammunition pointers directly. No file is loaded here, so there are no identifiers to
// resolve into pointers first.
GunData Loading(std::vector<std::shared_ptr<AmmoBlueprint>> ammo) {
    GunData data;
    data.AvailableAmmunitionTypes = std::move(ammo);
    return data;
}

// Ammunition with one launch entry, the guided flag and steering limits. The override test calls
// this again for its expected values, so each call has to return equal data.
AmmoBlueprintData GuidedData() {
    AmmoBlueprintData data;
    data.ProjectileData = std::vector<ProjectileLaunchData>{{"GuidedProjectile", false, std::nullopt, false, 0.0f}};
    data.IsGuided = true;
    data.GuidedAmmoParameters = GuidedAmmoParameters{{5.0f, 20.0f}, 45.0f, 30.0f};
    return data;
}

// The blueprint list of a small arsenal: a launcher loading heavy and
// guided torpedoes, the two torpedoes, a second "HeavyTorpedo" (the first
// of an id wins) and the submarine.
class ArsenalTest : public ::testing::Test {
protected:
    // The second "HeavyTorpedo" is an object of its own that only the list holds. Comparing a
    // found pointer with heavy therefore tells which of the two a lookup returned.
    ArsenalTest()
        : heavy(std::make_shared<CountingAmmoBlueprint>("HeavyTorpedo")),
          guided(std::make_shared<CountingAmmoBlueprint>("GuidedTorpedo", GuidedData())),
          launcher(std::make_shared<CountingGunBlueprint>("TorpedoLauncher", Loading({heavy, guided}))),
          blueprints({launcher, heavy, guided, std::make_shared<CountingAmmoBlueprint>("HeavyTorpedo"),
                      std::make_shared<Player::PlayerVehicleBlueprint>("VIISubmarine")}),
          guns(blueprints), ammo(blueprints), vehicles(blueprints), arsenal(guns, ammo, vehicles) {}

    // Declaration order is construction order: the blueprints come before the list that shares
    // them, the list before the handlers that pick from it, and the handlers before the arsenal,
    // which keeps references to them. Reordering these members would use some of them before they
    // are built.
    std::shared_ptr<CountingAmmoBlueprint> heavy;
    std::shared_ptr<CountingAmmoBlueprint> guided;
    std::shared_ptr<CountingGunBlueprint> launcher;
    BlueprintContainer blueprints;
    GunHandler guns;
    AmmoHandler ammo;
    VehicleHandler vehicles;
    Arsenal arsenal;
};

TEST_F(ArsenalTest, HandlersPickTheirKindAndFindTheFirstOfAnId) {
    // The fixture's arsenal already exists when this capture starts, so a second one is built to
    // see what its constructor logs.
    kit::LogCapture log;
    Arsenal another(guns, ammo, vehicles);
    EXPECT_TRUE(log.Entries().empty()) << "an arsenal with blueprints is no stand-in";
    EXPECT_EQ(guns.BlueprintCount(), 1);
    EXPECT_EQ(ammo.BlueprintCount(), 3) << "duplicates are counted";
    EXPECT_EQ(ammo.AvailableBlueprintsTypes(),
              (std::vector<std::string>{"HeavyTorpedo", "GuidedTorpedo", "HeavyTorpedo"}));
    EXPECT_EQ(vehicles.BlueprintCount(), 1);
    AmmoBlueprint* found = nullptr;
    ASSERT_TRUE(ammo.TryGetBlueprint("HeavyTorpedo", found));
    EXPECT_EQ(found, heavy.get());
    // The identifier is in the list, but the handler took only what casts to AmmoBlueprint. The
    // failed lookup also sets the pointer to null instead of leaving it on the heavy torpedo found
    // above.
    EXPECT_FALSE(ammo.TryGetBlueprint("TorpedoLauncher", found)) << "a gun is no ammunition";
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(ammo.GetBlueprint("TripleTorpedo"), nullptr);
    EXPECT_TRUE(vehicles.Contains("VIISubmarine"));
    EXPECT_EQ(heavy->Type(), BlueprintType::Ammo);
    EXPECT_EQ(launcher->Type(), BlueprintType::Gun);
}

TEST_F(ArsenalTest, AGunsAmmunitionInItsOrder) {
    // Starts with an entry to show that the call replaces the list and does not append to it.
    std::vector<std::string> ids{"left over"};
    ASSERT_TRUE(arsenal.TryGetAvailableAmmunitionTypes("TorpedoLauncher", ids));
    EXPECT_EQ(ids, (std::vector<std::string>{"HeavyTorpedo", "GuidedTorpedo"}));
    // An unknown gun clears the list as well, so the two identifiers of the successful call do not
    // linger.
    EXPECT_FALSE(arsenal.TryGetAvailableAmmunitionTypes("BraunM2", ids));
    EXPECT_TRUE(ids.empty());
}

TEST_F(ArsenalTest, AnOverrideMergesTheFieldsItMayChange) {
    AmmoBlueprintData plain; // not guided, no launch entries
    plain.DamageMultiplier = 2.5f;
    plain.CooldownMultiplier = 0.5f;
    // The limits are given while IsGuided stays false. The override's own flag decides whether
    // they are merged, neither their presence nor the blueprint being guided.
    plain.GuidedAmmoParameters = GuidedAmmoParameters{{1.0f, 2.0f}, 3.0f, 4.0f};
    ASSERT_TRUE(arsenal.TryOverrideAmmoData("GuidedTorpedo", plain));
    const AmmoBlueprintData& data = guided->ObjectData();
    EXPECT_EQ(guided->updated, 1);
    EXPECT_FLOAT_EQ(data.DamageMultiplier, 2.5f);
    EXPECT_FLOAT_EQ(data.CooldownMultiplier, 0.5f);
    EXPECT_TRUE(data.IsGuided) << "never taken from an override";
    EXPECT_EQ(data.GuidedAmmoParameters, GuidedData().GuidedAmmoParameters) << "the override is not guided";
    EXPECT_EQ(data.ProjectileData, GuidedData().ProjectileData) << "the override has no launch entries";

    AmmoBlueprintData steered = plain;
    steered.IsGuided = true;
    // An empty list is a value, unlike an absent one: it replaces the launch entries, and the
    // torpedo goes from one entry to none.
    steered.ProjectileData = std::vector<ProjectileLaunchData>{};
    ASSERT_TRUE(arsenal.TryOverrideAmmoData("GuidedTorpedo", steered));
    EXPECT_EQ(guided->ObjectData().GuidedAmmoParameters, steered.GuidedAmmoParameters);
    EXPECT_EQ(guided->ObjectData().ProjectileData, std::vector<ProjectileLaunchData>{});
    EXPECT_EQ(guided->updated, 2);

    EXPECT_FALSE(arsenal.TryOverrideAmmoData("TripleTorpedo", plain)) << "no such blueprint";
    // The identifier alone decides here: the same default data is accepted for the listed
    // submarine and refused for "Cruiser".
    EXPECT_TRUE(arsenal.TryOverrideVehicleData("VIISubmarine", Player::PlayerVehicleBlueprintData{}));
    EXPECT_FALSE(arsenal.TryOverrideVehicleData("Cruiser", Player::PlayerVehicleBlueprintData{}));
}

TEST_F(ArsenalTest, ARefusedOverrideChangesNothing) {
    // Default gun data has no ammunition, so a gun that took it would drop from two types to none.
    launcher->OverrideObjectData(GunData{});
    EXPECT_EQ(launcher->updated, 0);
    EXPECT_EQ(launcher->ObjectData().AvailableAmmunitionTypes.size(), 2u);
}

TEST(AmmoBlueprintDataJson, ReadsAndWritesTheOverrideForm) {
    AmmoBlueprintData data;
    // The input holds values that do not come back out as given: a fire_delay of 0.5 beside a
    // false use_delay, a damage multiplier of 0, and steering limits beside a false is_guided.
    ASSERT_TRUE(kit::Json::Populate(R"({"projectile_data": [
            {"projectile_id": "Torpedo", "use_offset": true,
             "offset_data": {"offset_data": {"position": {"x": 1, "y": 0, "z": 2}}}, "use_delay": false, "fire_delay": 0.5},
            {"projectile_id": "Torpedo", "use_offset": false, "use_delay": true, "fire_delay": 0.0125}],
        "damage_multiplier": 0, "cooldown_multiplier": 1.5, "is_guided": false,
        "guided_params": {"velocity_interval": {"x": 1, "y": 2}, "max_yaw_velocity": 0, "max_pitch_velocity": 7}})",
                                    data, {"ammo_data"}));
    ASSERT_TRUE(data.ProjectileData.has_value());
    ASSERT_EQ(data.ProjectileData->size(), 2u);
    // The 0 of the input is raised to 0.01 on reading, and 0.01 is also what gets written below.
    // The cooldown multiplier of 1.5 passes unchanged.
    EXPECT_FLOAT_EQ(data.DamageMultiplier, 0.01f);
    ASSERT_TRUE((*data.ProjectileData)[0].OffsetData.has_value());
    EXPECT_FLOAT_EQ((*data.ProjectileData)[0].OffsetData->TransformData.position.z, 2.0f);
    // The input's offset has only a position. The text written also has the rotation 0, 0, 0, 1
    // and the scale 1, 1, 1, which the transform holds by default.
    EXPECT_EQ(kit::Json::Serialize(data),
              R"({"projectile_data":[{"projectile_id":"Torpedo","use_offset":true,)"
              R"("offset_data":{"offset_data":{"position":{"x":1.0,"y":0.0,"z":2.0},)"
              R"("rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"scale":{"x":1.0,"y":1.0,"z":1.0}}},"use_delay":false},)"
              R"({"projectile_id":"Torpedo","use_offset":false,"use_delay":true,"fire_delay":0.0125}],)"
              R"("damage_multiplier":0.01,"cooldown_multiplier":1.5,"is_guided":false})")
        << "no offset without use_offset, no delay without use_delay, no steering limits unless guided";
}

TEST(EmptyArsenal, MakesNothingUsableOverridesNothingAndCallsItselfNoStandIn) {
    // With no blueprints every handler picks an empty list, which is a valid state: lookups answer
    // false and nothing has to be checked beforehand.
    BlueprintContainer none;
    GunHandler guns(none);
    AmmoHandler ammo(none);
    VehicleHandler vehicles(none);
    kit::LogCapture log;
    Arsenal arsenal(guns, ammo, vehicles);
    std::vector<std::string> ids;
    EXPECT_FALSE(arsenal.TryGetAvailableAmmunitionTypes("TorpedoLauncher", ids));
    EXPECT_FALSE(arsenal.TryOverrideAmmoData("HeavyTorpedo", AmmoBlueprintData{}));
    EXPECT_FALSE(arsenal.TryOverrideVehicleData("VIISubmarine", Player::PlayerVehicleBlueprintData{}));
    // Looks for this one text only, so other log entries would not fail the test.
    EXPECT_EQ(log.CountContaining("stand-in"), 0u) << "the arsenal is the real one, empty or not";
}

} // namespace
} // namespace Game::Weapons::Arsenal_test
