/*
 * Drives the panel through a real screen rig and checks the hint's timing, its behaviour across
 * closes and the request its button sends. GiveUpRig starts the battle, opens and closes the panel
 * by its interface and records each lose request fired on the bus. Time moves only through the
 * rig's steps, so the checks sit just before and just after each expected moment. Reopening brings
 * back the same panel object, which is why references taken at the first opening stay in use.
 */
#include "game/battle/hud/results/GiveUpPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/testing/HudScreensRig.h"
#include "game/battle/hud/types/IGiveUpPanel.h"

namespace Game::Core::UI::GiveUpPanel_test {
namespace {

using Testing::HudRig;
using Testing::HudScreensRig;

struct GiveUpRig {
    HudScreensRig rig{[](engine::Engine& engine) { return std::vector{GiveUpPanel::RegisterTemplate(engine)}; }};
    std::vector<LoseType> requests;
    // Declared after `requests`, so it is destroyed before the list its handler writes to.
    kit::Disposable heard;

    GiveUpRig() {
        rig.Start();
        rig.hud.Play();
        heard = rig.hud.Bus().Subscribe<CoreSignals::GameLoseRequestSignal>(
            [this](const CoreSignals::GameLoseRequestSignal& signal) { requests.push_back(signal.LoseType); });
    }
    GiveUpPanel* Open() {
        // The cast gives null if another kind of screen answers to the interface, so the tests
        // assert on the result before using it.
        auto* panel = dynamic_cast<GiveUpPanel*>(rig.ui->Open<IGiveUpPanel>());
        rig.Step();
        return panel;
    }
    void Close() {
        rig.ui->Close<IGiveUpPanel>();
        rig.Step();
    }
    void StepSeconds(float seconds) { rig.hud.StepSeconds(seconds); }
};

TEST(GiveUpPanel, TheHintShowsForEightSecondsAfterEachOpeningThenFadesOutInOne) {
    GiveUpRig rig;
    GiveUpPanel* panel = rig.Open();
    ASSERT_NE(panel, nullptr);
    engine::CanvasGroup& hint = *panel->giveUpInfoBox;
    EXPECT_TRUE(hint.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(hint.alpha(), 1.0f);
    rig.StepSeconds(7.9f);
    EXPECT_FLOAT_EQ(hint.alpha(), 1.0f);
    // Half way through the fade (eased, as every fade of the game).
    rig.StepSeconds(0.6f);
    EXPECT_GT(hint.alpha(), 0.05f);
    EXPECT_LT(hint.alpha(), 0.95f);
    EXPECT_TRUE(hint.gameObject()->activeSelf());
    // 9.1 s in all, just past the end of the one-second fade.
    rig.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hint.alpha(), 0.0f);
    EXPECT_FALSE(hint.gameObject()->activeSelf()) << "faded out, the box goes";
    EXPECT_TRUE(rig.rig.ui->IsOpen<IGiveUpPanel>()) << "the panel stays";

    // Opened again, the hint comes back for another 8 s.
    rig.Close();
    rig.Open();
    EXPECT_TRUE(hint.gameObject()->activeSelf());
    // The fade-out left alpha at 0, so coming back takes the full second: still short of 1 at 0.9
    // s, there at 1.1 s.
    rig.StepSeconds(0.9f);
    EXPECT_LT(hint.alpha(), 1.0f) << "from nothing back to full in a second";
    rig.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(hint.alpha(), 1.0f);
    // 8.1 s after this opening. A timer left over from the first opening would have spoilt the
    // check above.
    rig.StepSeconds(7.0f);
    EXPECT_LT(hint.alpha(), 1.0f) << "8 s after this opening it fades again";
}

TEST(GiveUpPanel, ClosingBeforeTheFadeCancelsItAndAPartialFadeTakesItsShareOfASecond) {
    GiveUpRig rig;
    GiveUpPanel* panel = rig.Open();
    ASSERT_NE(panel, nullptr);
    engine::CanvasGroup& hint = *panel->giveUpInfoBox;
    rig.StepSeconds(3.0f);
    rig.Close();
    // Well past the 8 s at which the hint would have begun to fade had the panel stayed open.
    rig.StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(hint.alpha(), 1.0f) << "the timer went with the close";
    EXPECT_TRUE(hint.gameObject()->activeSelf());

    // Closed half way through a fade, the box keeps its alpha; shown again it
    // comes back in half a second.
    rig.Open();
    // About 0.3 s into the fade-out when the panel closes.
    rig.StepSeconds(8.3f);
    rig.Close();
    const float left = hint.alpha();
    ASSERT_GT(left, 0.2f);
    ASSERT_LT(left, 0.8f);
    rig.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(hint.alpha(), left);
    rig.Open();
    // With 0.6 left, for example, the way back takes 0.4 s: the checks fall at about 0.34 s, still
    // rising, and 0.44 s, done.
    const float share = 1.0f - left;
    rig.StepSeconds(share - 0.06f);
    EXPECT_LT(hint.alpha(), 1.0f) << "the rest of the way takes " << share << " s";
    EXPECT_GT(hint.alpha(), left);
    rig.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(hint.alpha(), 1.0f);
}

TEST(GiveUpPanel, ItsButtonLosesTheLevelForLackOfTorpedoesOncePerPressWhileOpen) {
    GiveUpRig rig;
    GiveUpPanel* panel = rig.Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UiAutomation::Tap(panel->giveUpButton->gameObject())) << "reachable by a tap";
    rig.rig.Step(3);
    EXPECT_EQ(rig.requests, std::vector{LoseType::TorpedoFinished});
    rig.Close();
    rig.Open();
    // Invoked directly, with no tap: a subscription left from the first opening would make the
    // count 3.
    panel->giveUpButton->onClick.Invoke();
    EXPECT_EQ(rig.requests.size(), 2u) << "one request a press, after reopening too";
    rig.Close();
    panel->giveUpButton->onClick.Invoke();
    EXPECT_EQ(rig.requests.size(), 2u) << "a closed panel lets go of its button";
}

} // namespace
} // namespace Game::Core::UI::GiveUpPanel_test
