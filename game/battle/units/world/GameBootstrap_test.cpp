#include "game/battle/units/world/GameBootstrap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Game::Units {
namespace {

using Core::QualitySettingType;

TEST(GameBootstrap, TheTopQualityLevelsAndDefaultTakeTheHighQualityPresets) {
    const std::vector<std::pair<QualitySettingType, bool>> cases = {
        {QualitySettingType::VeryLow, false}, {QualitySettingType::Low, false},  {QualitySettingType::Medium, false},
        {QualitySettingType::High, true},     {QualitySettingType::VeryHigh, true}, {QualitySettingType::Ultra, true},
        {QualitySettingType::Default, true},
    };
    for (const auto& [quality, high] : cases) {
        EXPECT_EQ(GameBootstrap::IsHighQuality(quality), high) << Core::QualitySettingTypeName(quality);
    }
}

} // namespace
} // namespace Game::Units
