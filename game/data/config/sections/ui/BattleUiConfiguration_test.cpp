/*
 * Checks the interface and device sections in two ways. One test sets the panel names directly on
 * a section and reads the parsed variants; the other passes A/B values through a started testbed
 * and reads the typed sections back. The second also looks at fields it did not set, to show that
 * a partial override leaves the other defaults alone.
 */
#include "game/data/config/sections/ui/BattleUiConfiguration.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/config/sections/device/OptimizationConfiguration.h"
#include "game/data/config/sections/ui/SensitivityConfig.h"
#include "game/data/config/sections/ui/TopPanelConfiguration.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration_test {
namespace {

TEST(BattleUiConfiguration, PanelVariantsAreNamedInAnyLetterCaseAndFallBack) {
    struct Case {
        const char* gunPanel;
        GunPanelType gun;
        const char* zoomPanel;
        ZoomPanelType zoom;
    };
    // Each row tests both panels independently. Numbers are accepted as text, but 42 and 7 name no
    // variant and fall back; so do the empty text and names with a space before or after, as
    // nothing is trimmed.
    const Case cases[] = {
        {"TwoWaySwitch", GunPanelType::TwoWaySwitch, "Mechanic", ZoomPanelType::Mechanic},
        {"twowayswitch", GunPanelType::TwoWaySwitch, "minimalistic", ZoomPanelType::Minimalistic},
        {"MINIMALISTICSEPARATEVARIANT2", GunPanelType::MinimalisticSeparateVariant2, "MINIMALISTIC",
         ZoomPanelType::Minimalistic},
        {"1", GunPanelType::VerticalOneButtonSwitch, "1", ZoomPanelType::Minimalistic},
        {"NoSuchPanel", GunPanelType::Legacy, "Zoomy", ZoomPanelType::Mechanic},
        {"42", GunPanelType::Legacy, "7", ZoomPanelType::Mechanic},
        {"", GunPanelType::Legacy, "", ZoomPanelType::Mechanic},
        {" TwoWaySwitch", GunPanelType::Legacy, "Minimalistic ", ZoomPanelType::Mechanic},
    };
    for (const Case& c : cases) {
        BattleUiConfiguration section;
        section.GunPanelType = c.gunPanel;
        section.ZoomPanelType = c.zoomPanel;
        EXPECT_EQ(section.ActiveGunPanelType(), c.gun) << '"' << c.gunPanel << '"';
        EXPECT_EQ(section.ActiveZoomPanelType(), c.zoom) << '"' << c.zoomPanel << '"';
    }
    // An untouched section gives TwoWaySwitch, not the Legacy used for unknown names: default and
    // fallback differ for the gun panel.
    EXPECT_EQ(BattleUiConfiguration().ActiveGunPanelType(), GunPanelType::TwoWaySwitch);
}

TEST(InterfaceAndDeviceSections, TakeTheirAbValues) {
    RemoteConfig::testing::ConfigTestbed bed;
    // Text values go in through SetText without quotes of their own; flags, numbers and lists are
    // given to SetVariable in their JSON form.
    bed.SetText("BattleUiConfiguration", "GunPanelType", "separatebuttonswitch");
    bed.SetVariable("TopPanelConfiguration", "CompactAmmoInventory", "true");
    bed.SetVariable("UIAndVisualsConfiguration", "ShowSkipEnd", "true");
    bed.SetVariable("SensitivityConfig", "SensitivityMultipliers", "[0.5, 1, 2.25]");
    bed.SetText("SensitivityConfig", "DefaultSensitivity", "High");
    bed.SetVariable("OptimizationConfiguration", "AndroidHighestTierForFpsCapping", "3");
    bed.SetVariable("OptimizationConfiguration", "UseNewQualitySettings", "true");
    // The values are set before the start, and a failed start ends the test here because every
    // check below reads the started configuration.
    ASSERT_TRUE(bed.Start());
    // Created after the start, so the error count at the end is about reading the sections.
    kit::LogCapture log;

    EXPECT_EQ(bed.Config().Get<BattleUiConfiguration>().ActiveGunPanelType(), GunPanelType::SeparateButtonSwitch);
    // Not overridden above, so the default must survive beside the changed gun panel.
    EXPECT_EQ(bed.Config().Get<BattleUiConfiguration>().ActiveZoomPanelType(), ZoomPanelType::Mechanic);
    EXPECT_TRUE(bed.Config().Get<TopPanelConfiguration>().CompactAmmoInventory);
    EXPECT_FALSE(bed.Config().Get<TopPanelConfiguration>().DesignV2);
    EXPECT_TRUE(bed.Config().Get<UIAndVisualsConfiguration>().ShowSkipEnd);
    const auto& sensitivity = bed.Config().Get<SensitivityConfig>();
    // These factors are exact in binary floating point, so comparing for equality is sound.
    EXPECT_EQ(sensitivity.SensitivityMultipliers, (std::vector<float>{0.5f, 1.0f, 2.25f}));
    EXPECT_EQ(sensitivity.DefaultSensitivity, SensitivityType::High);
    EXPECT_TRUE(sensitivity.ShowSensitivitySettings);
    const auto& optimization = bed.Config().Get<OptimizationConfiguration>();
    EXPECT_EQ(optimization.AndroidHighestTierForFpsCapping, 3);
    // Also left unset: 4 is the section's default, next to the tier that was changed to 3.
    EXPECT_EQ(optimization.AndroidHighestTierForOceanFallback, 4);
    EXPECT_TRUE(optimization.UseNewQualitySettings);
    EXPECT_TRUE(optimization.GlesOceanFallback);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::BattleUiConfiguration_test
