/*
 * Checks how gun data is read from JSON, first from literal text and then from the shipped
 * blueprint files. The literal cases cover a file with many keys set and an empty object, which
 * pins the defaults. The shipped case runs the whole load, from container through handler to one
 * known blueprint, so edits to that gun's file can make it fail.
 */
#include "game/battle/weapons/guns/GunData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/guns/GunBlueprint.h"
#include "kit/json/Json.h"

namespace Game::Weapons::GunData_test {
namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

// Most values here differ from the defaults, so a key that is not mapped shows up as a failed
// expectation.
TEST(GunDataJson, ReadsEveryFieldOfABlueprintFile) {
    GunData data;
    ASSERT_TRUE(kit::Json::Populate(R"({"AvailableAmmunitionTypes": ["Shell"],
            "TargetUpgradeTypes": ["GunDamage", "GunReload"], "IsAutomatic": false,
            "AvailableEnvironments": "Regular, Underwater", "AvailableLevelTypes": "Tutorial",
            "FirstPersonUnderwaterConstraints": {"RotationConstraints": {
                "x": {"RotationType": "Camera", "RotationIntervals": {"x": -10, "y": 30}},
                "y": {"RotationType": "Vehicle", "RotationIntervals": {"x": -90, "y": 90}}}},
            "OverrideSlotCamera": true, "ShouldPlayerBodyBeVisible": true})",
                                    data)
                    .Parsed());
    EXPECT_EQ(data.AvailableAmmunitionIds, std::vector<std::string>{"Shell"});
    EXPECT_EQ(data.TargetUpgradeTypes,
              (std::vector<EAdsPlacementType>{EAdsPlacementType::GunDamage, EAdsPlacementType::GunReload}));
    EXPECT_FALSE(data.IsAutomatic);
    // The comma-separated names are combined as flags, so Regular and Underwater together give 3,
    // and the underwater bit turns the limits on in the next check.
    EXPECT_EQ(static_cast<int>(data.AvailableEnvironments), 3);
    EXPECT_TRUE(data.ShouldEnableUwConstraints());
    EXPECT_EQ(data.AvailableLevelTypes, LevelType::Tutorial);
    // The x entry limits pitch and the y entry limits yaw, each with its own rotation type and an
    // interval whose x is the lower end and y the upper.
    const auto& pitch = data.FirstPersonUnderwaterConstraints.RotationConstraints.x;
    EXPECT_EQ(pitch.RotationType, RotationType::Camera);
    EXPECT_FLOAT_EQ(pitch.RotationIntervals.x, -10.0f);
    EXPECT_FLOAT_EQ(pitch.RotationIntervals.y, 30.0f);
    EXPECT_EQ(data.FirstPersonUnderwaterConstraints.RotationConstraints.y.RotationType, RotationType::Vehicle);
    EXPECT_EQ(data.FirstPersonRegularConstraints, RotationConstraint()) << "absent: the default";
    EXPECT_TRUE(data.OverrideSlotCamera);
    EXPECT_TRUE(data.ShouldPlayerBodyBeVisible);
    EXPECT_FALSE(data.UpdateData(GunData{})) << "a gun's data takes no override";
}

// An empty object parses successfully and changes nothing, so these are the values a blueprint
// file gets by leaving the keys out.
TEST(GunDataJson, DefaultsAreAutomaticRegularAndNoUnderwaterLimits) {
    GunData data;
    ASSERT_TRUE(kit::Json::Populate("{}", data).Parsed());
    EXPECT_TRUE(data.IsAutomatic);
    EXPECT_EQ(data.AvailableEnvironments, LevelEnvironmentType::Regular);
    EXPECT_EQ(data.AvailableLevelTypes, LevelType::Regular);
    EXPECT_FALSE(data.ShouldEnableUwConstraints());
}

TEST(ShippedTorpedoLauncher, CarriesItsEnvironmentsLimitsAndStats) {
    engine::Engine engine;
    auto& application = engine.Service<engine::ApplicationService>();
    // The settings are copied, changed in one field and handed back, which keeps the other
    // settings as they were. The assets path has to be in place before LoadShipped reads the
    // files.
    engine::ApplicationSettings settings = application.Settings();
    settings.assetsPath = PK_ASSETS_DIR;
    application.Configure(settings);
    const std::shared_ptr<BlueprintContainer> shipped = BlueprintContainer::LoadShipped();
    shipped->Initialize();
    GunHandler guns(*shipped);
    GunBlueprint* launcher = nullptr;
    // A fatal assertion, because launcher stays null when the lookup fails and is dereferenced
    // just below.
    ASSERT_TRUE(guns.TryGetBlueprint(GunType::TorpedoLauncher, launcher));
    const GunData& data = launcher->ObjectData();
    EXPECT_EQ(launcher->GunCategory(), GunCategory::Launcher);
    EXPECT_FALSE(data.IsAutomatic);
    // Counts resolved blueprints, not the identifiers in the file, so it also covers the name
    // lookup done after loading.
    EXPECT_EQ(data.AvailableAmmunitionTypes.size(), 7u);
    EXPECT_TRUE(data.ShouldEnableUwConstraints());
    // Tests the single bit, since the launcher may be available in other level types as well.
    EXPECT_NE(static_cast<int>(data.AvailableLevelTypes) & static_cast<int>(LevelType::Tutorial), 0);
    EXPECT_EQ(data.FirstPersonRegularConstraints.RotationConstraints.y.RotationType, RotationType::Vehicle);
    EXPECT_FLOAT_EQ(data.FirstPersonUnderwaterConstraints.RotationConstraints.x.RotationIntervals.y, 15.0f);
    EXPECT_FLOAT_EQ(launcher->StatData().GetBaseValue(GunStatType::ReloadDuration), 2.0f);
    EXPECT_FLOAT_EQ(launcher->StatData().GetBaseValue(GunStatType::MagazineCapacity), 1.0f);
}

} // namespace
} // namespace Game::Weapons::GunData_test
