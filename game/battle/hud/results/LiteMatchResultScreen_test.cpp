/*
 * Checks that both flourish screens run their wash from the start on each opening, and that
 * closing them unopened does no harm. The rig registers the two templates, starts and plays; the
 * tests then drive the screens through the UI manager by interface and step frames to let tweens
 * advance.
 */
#include "game/battle/hud/results/LiteMatchResultScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/battle/hud/testing/HudScreensRig.h"

namespace Game::Core::UI::LiteMatchResultScreen_test {
namespace {

using Testing::HudScreensRig;

struct LiteRig {
    HudScreensRig rig{[](engine::Engine& engine) {
        return std::vector{LiteWinScreen::RegisterTemplate(engine), LiteLoseScreen::RegisterTemplate(engine)};
    }};
    LiteRig() {
        rig.Start();
        rig.hud.Play();
    }
};

// The tween result is compared with a tolerance, but z and w must be exactly 0, since only padded
// two-part vectors are written.
void ExpectVector(engine::Vector4 actual, engine::Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_EQ(actual.z, 0.0f) << what;
    EXPECT_EQ(actual.w, 0.0f) << what;
}

template <class TInterface, class TScreen>
void ExpectWashOnEveryOpening(LiteRig& rig) {
    // The screen and its material are fetched once and used for both rounds, so the test relies on
    // the second opening reusing the same instance.
    auto* screen = dynamic_cast<TScreen*>(rig.rig.ui->Open<TInterface>());
    ASSERT_NE(screen, nullptr);
    engine::Material* material = screen->_fullscreenMat.Get();
    for (int opening = 0; opening < 2; ++opening) {
        // The first round uses the opening made above; only the second asks for a new one.
        if (opening > 0) {
            rig.rig.ui->template Open<TInterface>();
        }
        // Opening may take some frames. The limit of 60 makes a screen that fails to open fail the
        // assertion below and not hang the test.
        for (int frame = 0; frame < 60 && !rig.rig.ui->template IsOpen<TInterface>(); ++frame) {
            rig.rig.Step();
        }
        ASSERT_TRUE(rig.rig.ui->template IsOpen<TInterface>());
        EXPECT_TRUE(screen->_container->activeSelf());
        // Each opening starts the wash again from its first side.
        const engine::Vector4 early = material->GetVector(LiteMatchResultScreen::NoiseDefinitionProperty);
        EXPECT_LE(early.x, 1.0f);
        EXPECT_GT(early.x, -1.0f) << "half a second has not passed";
        // One second is twice WashSeconds, so both vectors must have reached their end values.
        rig.rig.hud.StepSeconds(1.0f);
        ExpectVector(material->GetVector(LiteMatchResultScreen::NoiseDefinitionProperty), screen->_noiseDef_2,
                     "noise at the end");
        ExpectVector(material->GetVector(LiteMatchResultScreen::VectorCProperty), screen->_vectorC_2, "vector at the end");
        rig.rig.ui->template Close<TInterface>();
        rig.rig.Step(30);
        EXPECT_FALSE(rig.rig.ui->template IsOpen<TInterface>());
    }
}

TEST(LiteMatchResultScreen, EachLiteScreenWashesItsNoiseAcrossOnEveryOpening) {
    LiteRig rig;
    ExpectWashOnEveryOpening<ILiteWinScreen, LiteWinScreen>(rig);
    ExpectWashOnEveryOpening<ILiteLoseScreen, LiteLoseScreen>(rig);
}

TEST(LiteMatchResultScreen, ClosingOneThatNeverOpenedIsQuiet) {
    LiteRig rig;
    // The mission flow closes both before every result screen.
    EXPECT_NO_FATAL_FAILURE(rig.rig.ui->TryClose<ILiteWinScreen>());
    EXPECT_NO_FATAL_FAILURE(rig.rig.ui->TryClose<ILiteLoseScreen>());
    rig.rig.Step(5);
    EXPECT_FALSE(rig.rig.ui->IsOpen<ILiteWinScreen>());
    EXPECT_FALSE(rig.rig.ui->IsOpen<ILiteLoseScreen>());
}

} // namespace
} // namespace Game::Core::UI::LiteMatchResultScreen_test
