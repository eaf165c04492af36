/*
 * Populates settings from JSON text and checks what lands in the object. A key in the text
 * overwrites its member, a missing key leaves the member's default, and the step after a read
 * supplies validation and resets the change flag. The second test also sends the result through
 * Serialize and back into a fresh object.
 */
#include "game/battle/flow/level/LevelEditorConfig.h"

#include <gtest/gtest.h>

#include "kit/json/Json.h"

namespace Game::LevelSystem::LevelEditorConfig_test {
namespace {

using Severity = LevelValidationRule::Severity;

TEST(LevelEditorConfig, ReadSettingsKeepTheirDefaultsGainEmptyValidationAndAreNotAChange) {
    LevelEditorConfig config;
    // A new config already starts unchanged, so without this call the last check would pass even
    // if reading did not clear the flag.
    config.SetDirty();
    ASSERT_TRUE(kit::Json::Populate(R"({"CameraRadius": 35.5, "ShowCameraRadius": false})", config).Ok());
    EXPECT_FLOAT_EQ(config.CameraRadius, 35.5f);
    EXPECT_FALSE(config.ShowCameraRadius);
    EXPECT_TRUE(config.EnablePersistentCameraFrustum);
    EXPECT_TRUE(config.EnableShipBoundsGizmos);
    EXPECT_TRUE(config.EnableShipBoundsGlobally);
    EXPECT_FLOAT_EQ(config.ShipBoundsGizmoIntensity, 5.0f);
    EXPECT_TRUE(config.ShowUnselectedPathLines);
    EXPECT_TRUE(config.ShowMaxUnitDistance);
    EXPECT_FLOAT_EQ(config.MaxUnitDistanceFromCamera, 600.0f);
    // An ASSERT, since the lines below dereference the pointer and a null must end the test here.
    ASSERT_NE(config.LevelValidationConfig, nullptr) << "settings stored without validation get empty ones";
    EXPECT_FALSE(config.LevelValidationConfig->AllowSaveWithErrors);
    EXPECT_TRUE(config.LevelValidationConfig->Rules.empty());
    EXPECT_FALSE(config.IsDirty()) << "what was just read is no change";
}

TEST(LevelEditorConfig, StoredRulesAndTheirSeveritiesComeBackAsWritten) {
    LevelEditorConfig config;
    // One severity is given by name and one by number: "Error" must read as Error and 1 as Info.
    ASSERT_TRUE(kit::Json::Populate(R"({"LevelValidationConfig": {"AllowSaveWithErrors": true, "Rules": [)"
                                    R"({"Name": "UnitsInReach", "Severity": "Error"},)"
                                    R"({"Name": "PathsClosed", "Severity": 1}]}})",
                                    config)
                    .Ok());
    ASSERT_NE(config.LevelValidationConfig, nullptr);
    EXPECT_TRUE(config.LevelValidationConfig->AllowSaveWithErrors);
    ASSERT_EQ(config.LevelValidationConfig->Rules.size(), 2u);
    EXPECT_EQ(config.LevelValidationConfig->Rules[0].Name, "UnitsInReach");
    EXPECT_EQ(config.LevelValidationConfig->Rules[0].Severity, Severity::Error);
    EXPECT_EQ(config.LevelValidationConfig->Rules[1].Severity, Severity::Info);

    // A separate object, so the rules found in it can only come from the serialized text.
    LevelEditorConfig again;
    ASSERT_TRUE(kit::Json::Populate(kit::Json::Serialize(config), again).Ok());
    ASSERT_NE(again.LevelValidationConfig, nullptr);
    ASSERT_EQ(again.LevelValidationConfig->Rules.size(), 2u);
    EXPECT_EQ(again.LevelValidationConfig->Rules[0].Severity, Severity::Error);
    EXPECT_EQ(again.LevelValidationConfig->Rules[1].Name, "PathsClosed");
}

} // namespace
} // namespace Game::LevelSystem::LevelEditorConfig_test
