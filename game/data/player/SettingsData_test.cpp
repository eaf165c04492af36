/*
 * Checks the constructed state of the settings, the factor for a chosen sensitivity and the
 * first-start defaults. The factor cases are a table run through one parameterised test, each
 * against its own configuration built in a ConfigTestbed.
 */
#include "game/data/player/SettingsData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/json/Json.h"

namespace Game::Data::SettingsData_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::SensitivityType;
using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;

TEST(SettingsData, ConstructedEverythingIsOffAndTheDeviceCopyIsWrittenAtEverySave) {
    SettingsData settings;
    EXPECT_FALSE(settings.HapticsEnabled);
    EXPECT_FALSE(settings.SoundsEnabled);
    EXPECT_FALSE(settings.PostprocessingEnabled);
    EXPECT_EQ(settings.JoystickSensitivity, SensitivityType::Low);
    EXPECT_FALSE(settings.SyncWithRemote());
    // For other containers a successful cloud write clears the dirty mark; the settings must stay
    // dirty, since they are rewritten at every save.
    settings.OnAfterSave(true);
    EXPECT_TRUE(settings.IsDirty());
    const std::string json = kit::Json::Serialize(settings);
    for (const char* key : {"\"haptics\"", "\"sounds\"", "\"postprocessing\"", "\"sensitivity\""}) {
        EXPECT_NE(json.find(key), std::string::npos) << key;
    }
}

// The show and multipliers fields hold configuration values as text, in the form SetVariable takes
// them.
struct MultiplierCase {
    const char* name;
    const char* show;
    const char* multipliers;
    SensitivityType chosen;
    float expected;
};

class SettingsDataMultiplier : public ::testing::TestWithParam<MultiplierCase> {};

TEST_P(SettingsDataMultiplier, IsTheConfiguredFactorOfTheChoiceOrOne) {
    const MultiplierCase& c = GetParam();
    ConfigTestbed bed;
    bed.SetVariable("SensitivityConfig", "ShowSensitivitySettings", c.show);
    bed.SetVariable("SensitivityConfig", "SensitivityMultipliers", c.multipliers);
    // High differs from both the constructed Low and the Mid taken without a configuration, so
    // finding it later proves that the configured default was read.
    bed.SetText("SensitivityConfig", "DefaultSensitivity", "High");
    ASSERT_TRUE(bed.Start());
    SettingsData settings;
    // The config is handed over directly, so no container is needed for the lookup.
    settings.UseConfig(&bed.Config());
    settings.JoystickSensitivity = c.chosen;
    EXPECT_FLOAT_EQ(settings.GetJoystickMultiplier(), c.expected);

    // This comes after the factor check because it overwrites the chosen sensitivity.
    settings.GiveFirstStartDefaults();
    EXPECT_TRUE(settings.SoundsEnabled) << "a first start has sound";
    EXPECT_FALSE(settings.HapticsEnabled);
    EXPECT_EQ(settings.JoystickSensitivity, SensitivityType::High) << "the configured default";
}

// High picks the third factor, 2.5, when the choice is shown, and 1 when it is hidden. Mid has no
// entry in a list of one, so it falls back to 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDataMultiplier,
    ::testing::Values(MultiplierCase{"Shown", "true", "[0.5,1.5,2.5]", SensitivityType::High, 2.5f},
                      MultiplierCase{"Hidden", "false", "[0.5,1.5,2.5]", SensitivityType::High, 1.0f},
                      // A short list must not crash the aiming: logged, 1.
                      MultiplierCase{"ShortList", "true", "[0.5]", SensitivityType::Mid, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Game::Data::SettingsData_test
