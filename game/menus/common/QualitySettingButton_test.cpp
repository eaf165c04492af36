/*
 * Wires three quality buttons into a row, taps the middle one and checks both directions: the tap
 * reports its level once, and the handler's UpdateState calls leave one button shown as chosen.
 */
#include "game/menus/common/QualitySettingButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/testing/UiRig.h"

namespace Game::Menus::QualitySettingButton_test {
namespace {

using Core::QualitySettingType;
using engine::testing::UiRig;

TEST(QualitySettingButton, ARowOfLevelsNamesTheTappedOneAndShowsTheChosenOne) {
    UiRig ui;
    const std::vector<QualitySettingType> levels = {QualitySettingType::Low, QualitySettingType::Medium,
                                                    QualitySettingType::High};
    std::vector<QualitySettingButton*> row;
    std::vector<QualitySettingType> picked;
    for (size_t i = 0; i < levels.size(); ++i) {
        engine::Button* button =
            ui.ButtonAt("Quality" + std::to_string(i), engine::Rect(100.0f * static_cast<float>(i), 0.0f, 90.0f, 90.0f));
        // Awake reads _button a single time to subscribe to its click, so the object is kept
        // inactive until the fields are filled in.
        button->gameObject()->SetActive(false);
        auto* quality = button->gameObject()->AddComponent<QualitySettingButton>();
        quality->_button = button;
        quality->_type = levels[i];
        quality->_activeStateObjects = {engine::UiFactory::CreateRect("Chosen", button->transform())->gameObject()};
        quality->_deactiveStateObjects = {engine::UiFactory::CreateRect("Idle", button->transform())->gameObject()};
        // row is captured by reference because it is still being filled: the first button's
        // handler must also reach the two added after it.
        quality->OnSelected = [&](QualitySettingType type) {
            picked.push_back(type);
            for (QualitySettingButton* each : row) {
                each->UpdateState(type);
            }
        };
        button->gameObject()->SetActive(true);
        row.push_back(quality);
    }
    // The buttons start at x 0, 100 and 200 and are 90 wide, so x 150 falls inside the second, 100
    // to 190.
    ui.TapAt(engine::Vector2(150.0f, 45.0f));
    EXPECT_EQ(picked, std::vector<QualitySettingType>{QualitySettingType::Medium});
    for (size_t i = 0; i < row.size(); ++i) {
        const bool chosen = i == 1;
        EXPECT_EQ(row[i]->_activeStateObjects[0]->activeSelf(), chosen) << i;
        EXPECT_EQ(row[i]->_deactiveStateObjects[0]->activeSelf(), !chosen) << i;
    }
}

} // namespace
} // namespace Game::Menus::QualitySettingButton_test
