#include "game/battle/hud/bonus/PlaneHuntLevelInfoPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IPlaneHuntevelInfoScreen.h"
#include "game/battle/hud/types/TimeLimitedBonusLevelInfoPanelProperties.h"
#include "game/core/util/ui/ProgressBar.h"

namespace Game::Core::UI::PlaneHuntLevelInfoPanel_test {
namespace {

using Testing::HudScreensRig;

// The clock panel in the battle's panel layer, opened through the UI
// manager as the plane hunt opens it; 50 frames a second.
class PlaneHuntPanel : public ::testing::Test {
protected:
    void SetUp() override { rig.Start(); }

    PlaneHuntLevelInfoPanel& Open(float timeLimit) {
        auto* screen = dynamic_cast<PlaneHuntLevelInfoPanel*>(rig.ui->Open<IPlaneHuntevelInfoScreen>(
            std::make_shared<TimeLimitedBonusLevelInfoPanelProperties>(timeLimit)));
        EXPECT_NE(screen, nullptr);
        rig.Step(2);
        return *screen;
    }
    // Whether the container shows, frame by frame for `frames` frames.
    std::vector<bool> Shown(PlaneHuntLevelInfoPanel& panel, int frames) {
        std::vector<bool> shown;
        for (int i = 0; i < frames; ++i) {
            rig.Step();
            shown.push_back(panel.container->activeSelf());
        }
        return shown;
    }

    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector<Lumarth::UIFramework::ScreenInfo>{PlaneHuntLevelInfoPanel::RegisterTemplate(engine)};
    }};
};

// Of a minute: plenty of time is white and plain; at or below 85 % the text
// turns red and larger and the panel blinks; in the last 5 % it grows.
TEST_F(PlaneHuntPanel, TheTextTheBarsAndTheScalesFollowTheShareOfTimeLeft) {
    struct Case {
        float left;
        float ratio;
        bool warning;
        float containerScale;
        const char* text;
    };
    for (const Case& c : {Case{60.0f, 1.0f, false, 1.0f, "60.00"}, Case{54.0f, 0.9f, false, 1.0f, "54.00"},
                          Case{51.0f, 0.85f, true, 1.0f, "51.00"}, Case{45.0f, 0.75f, true, 1.0f, "45.00"},
                          Case{3.0f, 0.05f, true, 1.15f, "3.00"}, Case{2.0f, 2.0f / 60.0f, true, 1.15f, "2.00"},
                          Case{0.0f, 0.0f, true, 1.15f, "0.00"}}) {
        PlaneHuntLevelInfoPanel& panel = Open(60.0f);
        panel.UpdateRemainingTime(c.left);
        EXPECT_EQ(panel.timeTmp->text(), c.text);
        EXPECT_EQ(panel.timeTmp->color(), c.warning ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color::white())
            << c.left;
        EXPECT_EQ(panel.timeTmp->transform()->localScale(), engine::Vector3(c.warning ? 1.1f : 1.0f)) << c.left;
        EXPECT_EQ(panel.container->transform()->localScale(), engine::Vector3(c.containerScale)) << c.left;
        EXPECT_EQ(panel.IsBlinking(), c.warning) << c.left;
        for (ProgressBar* bar : {panel.leftTimeProgressBar.Get(), panel.rightTimeProgressBar.Get()}) {
            ASSERT_NE(bar, nullptr);
            EXPECT_NEAR(bar->FillAmount(), c.ratio, 1e-5f) << c.left;
            EXPECT_EQ(bar->image->color(), panel.colors.Evaluate(c.ratio)) << c.left;
        }
        rig.ui->Close<IPlaneHuntevelInfoScreen>();
        rig.Step(2);
    }
}

// At its opening the panel shows the whole limit; the warning blinks the
// panel off and on every 0.2 s, and a closing ends the blinking with the
// panel shown, so the next opening's full clock shows.
TEST_F(PlaneHuntPanel, TheWarningBlinksEveryFifthOfASecondUntilThePanelCloses) {
    PlaneHuntLevelInfoPanel& panel = Open(40.0f);
    EXPECT_EQ(panel.timeTmp->text(), "40.00");
    EXPECT_EQ(Shown(panel, 25), std::vector<bool>(25, true)) << "no warning yet";

    panel.UpdateRemainingTime(20.0f);
    // 10 frames of 0.02 s a step.
    const std::vector<bool> shown = Shown(panel, 40);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], (i + 1) / 10 % 2 == 0) << "frame " << i + 1;
    }
    panel.UpdateRemainingTime(19.0f);
    EXPECT_TRUE(panel.IsBlinking()) << "once an opening";

    rig.ui->Close<IPlaneHuntevelInfoScreen>();
    rig.Step(30);
    EXPECT_TRUE(panel.container->activeSelf());
    PlaneHuntLevelInfoPanel& again = Open(40.0f);
    EXPECT_EQ(&again, &panel);
    EXPECT_FALSE(again.IsBlinking());
    EXPECT_EQ(Shown(again, 25), std::vector<bool>(25, true));
}

// A clock without time reads empty rather than dividing by zero.
TEST_F(PlaneHuntPanel, AClockWithoutTimeIsEmpty) {
    PlaneHuntLevelInfoPanel& panel = Open(0.0f);
    EXPECT_EQ(panel.leftTimeProgressBar->FillAmount(), 0.0f);
    EXPECT_EQ(panel.timeTmp->text(), "0.00");
    EXPECT_TRUE(panel.IsBlinking());
}

TEST(ColorGradient, BlendsBetweenItsKeysAndHoldsPastThem) {
    ColorGradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.5f), engine::Color::white()) << "no keys";
    gradient.keys = {{0.25f, engine::Color(0.0f, 0.0f, 0.0f, 1.0f)}, {0.75f, engine::Color(1.0f, 0.5f, 0.0f, 1.0f)}};
    EXPECT_EQ(gradient.Evaluate(0.0f), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(0.5f), engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(1.0f), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
}

} // namespace
} // namespace Game::Core::UI::PlaneHuntLevelInfoPanel_test
